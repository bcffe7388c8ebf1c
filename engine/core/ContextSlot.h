#pragma once
// The engine context's instance of one of its systems, behind that system's static Instance().
// The context binds each system it builds and unbinds it before destroying it; nothing else makes
// one. Reaching a system while no context has bound one is a fault (the engine used before
// Application or a test fixture built its context, or after it was destroyed): it aborts with the
// system's name.
#include <string_view>

#include "engine/core/TypeNames.h"

namespace Engine {

namespace Detail {

// Prints what went wrong with the system and aborts.
[[noreturn]] void NoEngineContext(std::string_view system);
[[noreturn]] void SecondEngineContext(std::string_view system);

}  // namespace Detail

template <class System>
class ContextSlot {
public:
    ContextSlot() = delete;

    static System& Get() {
        if (current_ == nullptr) {
            Detail::NoEngineContext(TypeName<System>());
        }
        return *current_;
    }
    static bool IsBound() { return current_ != nullptr; }

    // The context's side: one system of each kind at a time.
    static void Bind(System& system) {
        if (current_ != nullptr) {
            Detail::SecondEngineContext(TypeName<System>());
        }
        current_ = &system;
    }
    static void Unbind() { current_ = nullptr; }

private:
    static inline System* current_ = nullptr;
};

}  // namespace Engine
