#pragma once
// The return type of a timed routine: a C++20 coroutine run by the engine once started on a
// component with StartRoutine. Inside, `co_await` Seconds, SecondsRealtime, NextFrame, EndOfFrame,
// PhysicsStep, a Completion (tweens), a RoutineHandle (a started routine), or another Routine
// (runs it as a nested step and continues when it ends).
//
// A routine belongs to a component and stops when that component's object is destroyed or
// deactivated. A coroutine whose first parameter is a component (a member routine: its object)
// belongs to that component, whoever starts or awaits it; any other coroutine belongs to the
// component that starts it, or, as a nested step, to the awaiting routine's component. A waiter
// whose nested routine stops resumes; a nested routine of another component runs on when its
// waiter stops.
#include <type_traits>
#include <utility>

#include "engine/core/Coroutine.h"

namespace Engine {

class Component;
struct RoutineSlot;

namespace Detail {

// A component type, whose object a routine with it as first argument belongs to. Tested by pointer
// conversion, which also answers for a lambda's closure while it is still incomplete (in its body).
template <class T>
using UnqualifiedPointer = std::add_pointer_t<std::remove_cvref_t<T>>;
template <class T>
concept RoutineOwner = std::is_convertible_v<UnqualifiedPointer<T>, UnqualifiedPointer<Component>>;

}  // namespace Detail

class Routine {
public:
    struct promise_type {
        RoutineSlot* slot = nullptr;
        // The component the coroutine's frame refers to, when its first parameter is one.
        Component* self = nullptr;

        promise_type() = default;
        // Sees the coroutine's arguments when the first is a component: the object of a member
        // routine, or a function's first parameter. Compilers differ in how they pass that object
        // (g++ 12 as a reference to the derived type, without derived-to-base conversions), so a
        // template takes any component type. Any other first argument leaves this constructor out
        // and the promise is made without arguments, so a lambda's closure is never bound (g++
        // passes a captureless coroutine lambda called through a function pointer a null one).
        template <Detail::RoutineOwner First, class... Rest>
        explicit promise_type(First& first, const Rest&... /*rest*/)
            // A const member routine belongs to its object too; the scheduler only links it in.
            : self(const_cast<Detail::UnqualifiedPointer<First>>(&first)) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Logs the exception with the routine's object name; the routine ends.
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    // The component the routine belongs to by its first parameter, or null.
    Component* Self() const { return handle_ ? handle_.promise().self : nullptr; }

    // Runs this routine as a nested step of the awaiting one.
    class NestedAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

class NestedAwaiter {
public:
    explicit NestedAwaiter(Routine&& routine) : routine_(std::move(routine)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}

private:
    Routine routine_;
};

inline NestedAwaiter Routine::operator co_await() && { return NestedAwaiter(std::move(*this)); }

}  // namespace Engine
