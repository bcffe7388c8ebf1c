/*
 * Marks the completion done, then empties the queue of waiting routines, passing each one to the
 * scheduler to be woken.
 */
#include "engine/core/Completion.h"

#include "engine/core/RoutineScheduler.h"

namespace Engine {

void Completion::Complete() {
    done_ = true;
    while (RoutineSlot* waiting = waiters_.PopFront()) {
        RoutineScheduler::Instance().Wake(*waiting);
    }
}

void Completion::AddWaiter(RoutineSlot& slot) {
    slot.wait = RoutineWait::Completion;
    waiters_.PushBack(slot);
}

}  // namespace Engine
