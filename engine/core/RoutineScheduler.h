#pragma once
// Runs the timed routines: starts them on a component, parks each on the wait it awaits and
// resumes it at that wait's point of the frame. Waiting allocates nothing: records are pooled
// and queues are intrusive.
#include <deque>
#include <string_view>

#include "engine/core/ContextSlot.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/RoutineQueue.h"
#include "engine/core/RoutineSlot.h"

namespace Engine {

class Component;

class RoutineScheduler {
public:
    // The context's scheduler.
    static RoutineScheduler& Instance() { return ContextSlot<RoutineScheduler>::Get(); }

    // Runs the routine at once up to its first wait, on the component it belongs to (Routine.h).
    // An inactive or destroyed starter or owner cannot run routines: the routine is dropped with
    // an error in the log and the handle is empty.
    RoutineHandle Start(Component& starter, Routine routine);
    // Starts a routine awaited by another one; returns null when it ended at once or could not
    // start (its component inactive or destroyed).
    RoutineSlot* StartNested(RoutineSlot& parent, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component& owner);
    // Ends every routine (tearing the world down).
    void StopEverything();

    void WaitFrame(RoutineSlot& slot, RoutineWait wait, double resumeAt = 0.0);
    void WaitEndOfFrame(RoutineSlot& slot);
    void WaitPhysicsStep(RoutineSlot& slot);
    void Wake(RoutineSlot& slot);

    // Resume points of the frame.
    void ResumePhysicsStep();
    void ResumeFrame();
    void ResumeEndOfFrame();
    // Resumes the routines whose completion happened; called after every frame phase.
    void ResumeWoken();

    // Walks every record, queue and owner list and aborts on a broken invariant (validate
    // mode); call between frames.
    void Validate() const;

    // The name of the object a routine record runs on (for log lines).
    static std::string_view OwnerName(const RoutineSlot& slot);

private:
    // Logs the error and returns false when the component cannot run routines.
    static bool CanRun(const Component& owner);
    RoutineSlot& Allocate(Component& owner, Routine routine);
    void Resume(RoutineSlot& slot);
    void Finish(RoutineSlot& slot);
    void RequestStop(RoutineSlot& slot);
    void ResumeQueue(RoutineQueue& queue);
    void ValidateQueue(const RoutineQueue& queue) const;

    std::deque<RoutineSlot> slots_;
    RoutineSlot* freeList_ = nullptr;
    RoutineQueue frameQueue_;
    RoutineQueue endOfFrameQueue_;
    RoutineQueue physicsQueue_;
    RoutineQueue woken_;
    RoutineSlot marker_;
};

}  // namespace Engine
