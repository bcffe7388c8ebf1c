#pragma once
// Something a routine can wait for: a done flag plus the routines waiting on it. Services expose
// one (a tween's end or kill, a routine's end) so that `co_await x` resumes when x completes.
// Waiters resume at the end of the frame phase in which the completion happened. Destroying an
// unfinished completion completes it, so nobody waits forever on a vanished tween.
#include "engine/core/Coroutine.h"
#include "engine/core/RoutineQueue.h"

namespace Engine {

class Completion {
public:
    Completion() = default;
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion() { Complete(); }

    bool IsDone() const { return done_; }
    // Sets the done flag and wakes every waiter; later calls do nothing.
    void Complete();
    // Clears the flag for reuse (waiters, if any, keep waiting).
    void Reset() { done_ = false; }

    class Awaiter {
    public:
        explicit Awaiter(Completion& completion) : completion_(completion) {}
        bool await_ready() const noexcept { return completion_.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) {
            completion_.AddWaiter(*waiting.promise().slot);
        }
        void await_resume() const noexcept {}

    private:
        Completion& completion_;
    };
    Awaiter operator co_await() { return Awaiter(*this); }

    void AddWaiter(RoutineSlot& slot);

private:
    bool done_ = false;
    RoutineQueue waiters_;
};

}  // namespace Engine
