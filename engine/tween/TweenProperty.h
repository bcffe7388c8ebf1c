/*
 * Stores an accessor of arbitrary type in a fixed buffer and calls it through a table of function
 * pointers. The constructor picks the table for the stored type, and from then on ops_ alone tells
 * how to read, write, move or destroy the bytes in buffer_. A null ops_ means that the buffer
 * holds no object, so moving out and Reset both end by clearing it.
 */
#pragma once
// The animated property of one tween: a type-erased accessor that reads and writes the property
// as a TweenValue.
//
// An accessor is any nothrow-movable type with
//     void Read(TweenValue&) const;  void Write(const TweenValue&) const;
// Small accessors live inside the property; larger ones are boxed once, when the tween is made,
// so reading and writing never allocate.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenValue.h"

namespace Engine {

// The move must not throw because moving a property relocates its accessor inside noexcept
// functions.
template <class A>
concept TweenAccessor = std::is_nothrow_move_constructible_v<A> &&
    requires(const A& accessor, TweenValue& out, const TweenValue& in) {
    accessor.Read(out);
    accessor.Write(in);
};

class TweenProperty {
public:
    static constexpr std::size_t kInlineSize = 40;
    static constexpr std::size_t kInlineAlignment = alignof(void*);

    TweenProperty() = default;

    template <class A>
    requires(!std::is_same_v<A, TweenProperty> && TweenAccessor<A>) explicit TweenProperty(A accessor) {
        // An accessor that is too large or too strictly aligned goes to the heap, and the buffer
        // then holds only the Box, a single pointer that satisfies the same Read and Write calls.
        if constexpr (sizeof(A) <= kInlineSize && alignof(A) <= kInlineAlignment) {
            new (buffer_) A(std::move(accessor));
            ops_ = &kOps<A>;
        } else {
            using Box = Boxed<A>;
            new (buffer_) Box{std::make_unique<A>(std::move(accessor))};
            ops_ = &kOps<Box>;
        }
    }

    TweenProperty(TweenProperty&& other) noexcept { MoveFrom(other); }
    TweenProperty& operator=(TweenProperty&& other) noexcept {
        // Moving a property onto itself would otherwise destroy the accessor before it could be
        // moved.
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    TweenProperty(const TweenProperty&) = delete;
    TweenProperty& operator=(const TweenProperty&) = delete;
    ~TweenProperty() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }

    // Needs a non-empty property, as does Write: ops_ is dereferenced unchecked. TweenRunner
    // refuses empty properties when a tween is made.
    void Read(TweenValue& out) const { ops_->read(buffer_, out); }
    void Write(const TweenValue& value) const { ops_->write(buffer_, value); }

    void Reset() {
        if (ops_ != nullptr) {
            ops_->destroy(buffer_);
            ops_ = nullptr;
        }
    }

private:
    struct Ops {
        void (*read)(const std::byte*, TweenValue&);
        void (*write)(const std::byte*, const TweenValue&);
        void (*relocate)(std::byte* from, std::byte* to);
        void (*destroy)(std::byte*);
    };

    template <class A>
    struct Boxed {
        std::unique_ptr<A> accessor;
        void Read(TweenValue& out) const { accessor->Read(out); }
        void Write(const TweenValue& value) const { accessor->Write(value); }
    };

    template <class A>
    static const A& As(const std::byte* p) {
        // The buffer is declared as bytes, so launder is needed to reach the object that placement
        // new created there.
        return *std::launder(reinterpret_cast<const A*>(p));
    }

    // One table per stored type; the lambdas restore the type that the byte pointers have lost.
    template <class A>
    static constexpr Ops kOps{
        [](const std::byte* p, TweenValue& out) { As<A>(p).Read(out); },
        [](const std::byte* p, const TweenValue& value) { As<A>(p).Write(value); },
        [](std::byte* from, std::byte* to) {
            // Move-constructs at the destination and destroys the source, so the old buffer needs
            // no further destructor call.
            A& source = *std::launder(reinterpret_cast<A*>(from));
            new (to) A(std::move(source));
            source.~A();
        },
        [](std::byte* p) { std::launder(reinterpret_cast<A*>(p))->~A(); },
    };

    // Expects this property to be empty, since a held accessor would be overwritten without being
    // destroyed. Leaves `other` empty.
    void MoveFrom(TweenProperty& other) noexcept {
        if (other.ops_ != nullptr) {
            other.ops_->relocate(other.buffer_, buffer_);
            ops_ = other.ops_;
            other.ops_ = nullptr;
        }
    }

    const Ops* ops_ = nullptr;
    alignas(kInlineAlignment) std::byte buffer_[kInlineSize];
};

}  // namespace Engine
