#pragma once
// The return type of a timed routine: a C++20 coroutine run by the engine once started on a
// component with StartRoutine. Inside, `co_await` Seconds, SecondsRealtime, NextFrame, EndOfFrame,
// PhysicsStep, a Completion (tweens), a RoutineHandle (a started routine), or another Routine
// (runs it nested on the same component and continues when it ends).
#include <coroutine>
#include <utility>

namespace Engine {

struct RoutineSlot;

class Routine {
public:
    struct promise_type {
        RoutineSlot* slot = nullptr;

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

    // Runs this routine nested in the awaiting one (same component).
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
