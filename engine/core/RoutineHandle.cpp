/*
 * Compares a handle's generation with its record's, and lets a routine wait on the record's
 * completion.
 */
#include "engine/core/RoutineHandle.h"

#include "engine/core/RoutineSlot.h"

namespace Engine {

bool RoutineHandle::IsRunning() const { return slot_ != nullptr && slot_->inUse && slot_->generation == generation_; }

void RoutineHandle::Awaiter::Wait(RoutineSlot& waiting) { slot_->finished.AddWaiter(waiting); }

}  // namespace Engine
