/*
 * Each awaiter here parks the awaiting routine by passing the record from its promise to the
 * scheduler, which picks the queue and later resumes it. The record must already be set in the
 * promise.
 */
#include "engine/core/RoutineAwaiters.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace Engine {

void Seconds::await_suspend(Routine::Handle waiting) const {
    // The deadline is fixed when the wait begins, not when the object is built: 2.5 seconds
    // awaited at 10.0 gives 12.5.
    RoutineScheduler::Instance().WaitFrame(*waiting.promise().slot, RoutineWait::Seconds,
                                           Time::GameTimeAsDouble() + seconds_);
}

void SecondsRealtime::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Instance().WaitFrame(*waiting.promise().slot, RoutineWait::SecondsRealtime,
                                           Time::UnscaledTimeAsDouble() + seconds_);
}

void NextFrame::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Instance().WaitFrame(*waiting.promise().slot, RoutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Instance().WaitEndOfFrame(*waiting.promise().slot);
}

void PhysicsStep::await_suspend(Routine::Handle waiting) const {
    RoutineScheduler::Instance().WaitPhysicsStep(*waiting.promise().slot);
}

}  // namespace Engine
