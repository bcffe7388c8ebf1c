#pragma once
// A weak handle to an engine object (a scene object or a component). It tests false once the
// object is destroyed ("the engine's object test"); dereferencing it then throws
// MissingReferenceException instead of touching freed memory.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/MissingReferenceException.h"
#include "engine/core/ObjectLife.h"

namespace Engine {

class Object;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->Life() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : object_(other.Get()), life_(other.Life()) {}

    // The engine's object test: set and not destroyed.
    explicit operator bool() const { return life_ && life_->alive; }
    // The object, or null when empty or destroyed.
    T* Get() const { return *this ? object_ : nullptr; }
    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    // Same object (a destroyed object stays equal to other handles of it).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.Life();
    }
    // Equal to null when empty or destroyed, as the object test says.
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* object) const { return Get() == object; }

    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

private:
    T& Checked() const {
        if (!*this) {
            throw MissingReferenceException(life_ ? "The object of this handle has been destroyed."
                                                  : "The handle is empty.");
        }
        return *object_;
    }

    T* object_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

// The handle as a handle to a derived type, empty when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const Engine::ObjectLife*>{}(ref.Life().get());
    }
};
