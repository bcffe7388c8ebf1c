#pragma once
// Names one started routine, to stop it or wait for it. Empty when default-constructed; stays
// valid (and reports not running) after the routine has ended.
#include <cstdint>

#include "engine/core/Completion.h"

namespace Engine {

struct RoutineSlot;

class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineSlot& slot, std::uint32_t generation) : slot_(&slot), generation_(generation) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

    RoutineSlot* Slot() const { return IsRunning() ? slot_ : nullptr; }

    class Awaiter {
    public:
        explicit Awaiter(RoutineSlot* slot) : slot_(slot) {}
        bool await_ready() const noexcept { return slot_ == nullptr; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) {
            Wait(*waiting.promise().slot);
        }
        void await_resume() const noexcept {}

    private:
        void Wait(RoutineSlot& waiting);
        RoutineSlot* slot_;
    };
    // Resumes when the routine ends or is stopped; at once when it is not running.
    Awaiter operator co_await() const { return Awaiter(Slot()); }

private:
    RoutineSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace Engine
