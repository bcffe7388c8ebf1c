/*
 * Drives each routine through a cycle: Allocate binds its coroutine to a pooled record, Resume
 * runs it until it suspends, and the awaiter it suspended on parks the record through one of the
 * Wait methods. The frame's resume points pop parked records and pass those that are due back to
 * Resume. Finish is the single exit, for routines that return and for stopped ones; it unlinks the
 * record, wakes waiters and recycles it. A routine that is on the call stack is only flagged to
 * stop, and Resume finishes it when control returns.
 */
#include "engine/core/RoutineScheduler.h"

#include <fmt/format.h>

#include "base/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {

std::string_view RoutineScheduler::OwnerName(const RoutineSlot& slot) {
    return slot.owner != nullptr ? std::string_view(slot.owner->Name()) : std::string_view();
}

RoutineSlot& RoutineScheduler::Allocate(Component& owner, Routine routine) {
    // Free records are chained through ownerNext, which has no other use while a record is free.
    RoutineSlot* slot = freeList_;
    if (slot != nullptr) {
        freeList_ = slot->ownerNext;
    } else {
        // A deque does not move its elements when it grows at the end, so pointers to records held
        // by handles, queues and promises stay valid.
        slot = &slots_.emplace_back();
    }
    slot->coroutine = routine.Release();
    slot->coroutine.promise().slot = slot;
    slot->owner = &owner;
    slot->inUse = true;
    slot->running = false;
    slot->stopRequested = false;
    slot->wait = RoutineWait::None;
    slot->nestedChild = nullptr;
    slot->nestedParent = nullptr;
    // Finish completed this at the end of the record's previous use, so it must be reset before
    // the new routine can be awaited.
    slot->finished.Reset();
    slot->ownerPrevious = nullptr;
    slot->ownerNext = owner.routines_;
    if (owner.routines_ != nullptr) {
        owner.routines_->ownerPrevious = slot;
    }
    owner.routines_ = slot;
    return *slot;
}

bool RoutineScheduler::CanRun(const Component& owner) {
    const GameObject& object = owner.GameObject();
    if (owner.state_ == ComponentState::Destroyed || object.IsAsset() || !object.ActiveInHierarchy() ||
        !object.IsAlive()) {
        Debug::LogError(
            fmt::format("A routine cannot start on \"{}\": the object is inactive or destroyed.", object.Name()));
        return false;
    }
    return true;
}

RoutineHandle RoutineScheduler::Start(Component& starter, Routine routine) {
    Component* const self = routine.Self();
    Component& owner = self != nullptr ? *self : starter;
    // The starter is checked even when the routine belongs to another component. The owner is
    // checked only when it differs, so one component is not reported twice.
    if (!CanRun(starter) || (&owner != &starter && !CanRun(owner))) {
        return {};
    }
    RoutineSlot& slot = Allocate(owner, std::move(routine));
    // Taken before the first run, because the routine may end during it. With generation 4 the
    // handle keeps 4, Finish raises the record to 5, and the handle reports not running.
    const RoutineHandle handle(slot, slot.generation);
    Resume(slot);
    return handle;
}

RoutineSlot* RoutineScheduler::StartNested(RoutineSlot& parent, Routine routine) {
    Component* const self = routine.Self();
    Component& owner = self != nullptr ? *self : *parent.owner;
    if (&owner != parent.owner && !CanRun(owner)) {
        // The null tells NestedAwaiter to let the parent carry on at once, unless the parent has
        // been asked to stop.
        return nullptr;
    }
    RoutineSlot& child = Allocate(owner, std::move(routine));
    const std::uint32_t generation = child.generation;
    // Linked before the first run, so that Finish can clear both ends if the child ends during it.
    child.nestedParent = &parent;
    parent.nestedChild = &child;
    Resume(child);
    // The record may have been freed and reused by another routine during the run, so `inUse`
    // alone does not prove that it still holds this child.
    if (!child.inUse || child.generation != generation) {
        return nullptr;
    }
    // Only a child that outlives its first run gets the parent as a waiter; otherwise the parent
    // continues without ever being queued.
    child.finished.AddWaiter(parent);
    return &child;
}

void RoutineScheduler::Resume(RoutineSlot& slot) {
    AC_ASSERT(slot.inUse && !slot.running && slot.queue == nullptr, "a resumed routine is live, idle and unqueued");
    slot.wait = RoutineWait::None;
    slot.running = true;
    slot.coroutine.resume();
    slot.running = false;
    // The final suspend keeps a finished coroutine's frame alive, so done() can be asked here and
    // Finish can destroy it. A stop requested during the run also takes effect here, even if the
    // routine has just parked itself on a new wait.
    if (slot.coroutine.done() || slot.stopRequested) {
        Finish(slot);
    }
}

void RoutineScheduler::RequestStop(RoutineSlot& slot) {
    // A coroutine's frame may be destroyed only while it is suspended, so a running one is flagged
    // and left to Resume.
    if (slot.running) {
        slot.stopRequested = true;
    } else {
        Finish(slot);
    }
}

void RoutineScheduler::Finish(RoutineSlot& slot) {
    AC_ASSERT(slot.inUse && !slot.running, "only a live routine that is not running ends");
    // The nested routine first: its end would wake this one, which the unlink below undoes. One
    // of another component belongs to that component and runs on.
    if (RoutineSlot* child = slot.nestedChild) {
        // Both links are cut first, so a child that is only flagged, or that runs on, keeps no
        // pointer to this record.
        slot.nestedChild = nullptr;
        child->nestedParent = nullptr;
        if (child->owner == slot.owner) {
            RequestStop(*child);
        }
    }
    RoutineQueue::Unlink(slot);
    if (RoutineSlot* parent = slot.nestedParent) {
        parent->nestedChild = nullptr;
        slot.nestedParent = nullptr;
    }
    Component& owner = *slot.owner;
    if (slot.ownerPrevious != nullptr) {
        slot.ownerPrevious->ownerNext = slot.ownerNext;
    } else {
        owner.routines_ = slot.ownerNext;
    }
    if (slot.ownerNext != nullptr) {
        slot.ownerNext->ownerPrevious = slot.ownerPrevious;
    }
    // The record is detached and its generation raised before the frame is destroyed, since
    // destructors of the routine's locals run arbitrary code. By then handles to this routine
    // already report not running.
    Routine::Handle coroutine = std::exchange(slot.coroutine, {});
    slot.inUse = false;
    slot.stopRequested = false;
    slot.owner = nullptr;
    ++slot.generation;
    slot.finished.Complete();
    coroutine.destroy();
    slot.ownerPrevious = nullptr;
    // Joins the free list last, so a routine started by one of those destructors cannot be given
    // this record while it is still being taken apart.
    slot.ownerNext = freeList_;
    freeList_ = &slot;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // Slot() is null for an empty handle or an ended routine, which makes stopping twice a no-op.
    if (RoutineSlot* slot = handle.Slot()) {
        RequestStop(*slot);
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    // Ending a routine may end others of the list (its nested steps), so the walk goes on from
    // the last routine it kept: a running one (on the call stack) is only flagged and stays
    // listed until control comes back to it, so each step drops a routine or passes one.
    RoutineSlot* kept = nullptr;
    // With A idle, B running and C idle: A is finished, B is flagged and kept, C is finished as
    // B's successor, and the walk ends after B.
    for (;;) {
        RoutineSlot* const slot = kept != nullptr ? kept->ownerNext : owner.routines_;
        if (slot == nullptr) {
            return;
        }
        if (slot->running) {
            slot->stopRequested = true;
            kept = slot;
        } else {
            Finish(*slot);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (RoutineSlot& slot : slots_) {
        if (slot.inUse) {
            RequestStop(slot);
        }
    }
    // Records still in the woken queue are dropped from it without being resumed.
    while (woken_.PopFront() != nullptr) {
    }
}

void RoutineScheduler::WaitFrame(RoutineSlot& slot, RoutineWait wait, double resumeAt) {
    slot.wait = wait;
    slot.resumeAt = resumeAt;
    // IsDue compares against this frame, so even a wait of 0 seconds lasts until a later frame.
    slot.waitFrame = Time::FrameCount();
    frameQueue_.PushBack(slot);
}

void RoutineScheduler::WaitEndOfFrame(RoutineSlot& slot) {
    slot.wait = RoutineWait::EndOfFrame;
    endOfFrameQueue_.PushBack(slot);
}

void RoutineScheduler::WaitPhysicsStep(RoutineSlot& slot) {
    slot.wait = RoutineWait::PhysicsStep;
    physicsQueue_.PushBack(slot);
}

// Only queues the routine, so it does not run inside the call that woke it; ResumeWoken does that.
void RoutineScheduler::Wake(RoutineSlot& slot) {
    slot.wait = RoutineWait::None;
    woken_.PushBack(slot);
}

namespace {

bool IsDue(const RoutineSlot& slot) {
    switch (slot.wait) {
        case RoutineWait::NextFrame: return Time::FrameCount() > slot.waitFrame;
        case RoutineWait::Seconds: return Time::FrameCount() > slot.waitFrame && Time::GameTimeReached(slot.resumeAt);
        case RoutineWait::SecondsRealtime:
            return Time::FrameCount() > slot.waitFrame && Time::UnscaledTimeReached(slot.resumeAt);
        // End-of-frame and physics waits have no condition of their own: the next pass over their
        // queue resumes them.
        default: return true;
    }
}

}  // namespace

void RoutineScheduler::ResumeQueue(RoutineQueue& queue) {
    // The marker separates the routines waiting now from those that start waiting meanwhile.
    queue.PushBack(marker_);
    // With A due and B not, the queue A, B, marker becomes B, marker, A if A waits here again,
    // then marker, A, B, and the pass stops. Without the marker, A would be visited again in the
    // same pass. The one marker serves all three queues, so a pass must end before another starts.
    for (RoutineSlot* slot = queue.PopFront(); slot != &marker_; slot = queue.PopFront()) {
        if (IsDue(*slot)) {
            Resume(*slot);
        } else {
            queue.PushBack(*slot);
        }
    }
    // Routines woken during the pass continue at this same point of the frame.
    ResumeWoken();
}

void RoutineScheduler::ResumePhysicsStep() { ResumeQueue(physicsQueue_); }

void RoutineScheduler::ResumeFrame() { ResumeQueue(frameQueue_); }

void RoutineScheduler::ResumeEndOfFrame() { ResumeQueue(endOfFrameQueue_); }

void RoutineScheduler::ValidateQueue(const RoutineQueue& queue) const {
    const RoutineSlot* previous = nullptr;
    for (const RoutineSlot* slot = queue.Front(); slot != nullptr; slot = slot->next) {
        AC_VERIFY(slot->queue == &queue, "a queued routine knows its queue");
        AC_VERIFY(slot->previous == previous, "queue links run both ways");
        AC_VERIFY(slot->inUse && slot->wait != RoutineWait::None, "a queued routine is live and waiting");
        previous = slot;
    }
}

void RoutineScheduler::Validate() const {
    ValidateQueue(frameQueue_);
    ValidateQueue(endOfFrameQueue_);
    ValidateQueue(physicsQueue_);
    // Wake clears `wait`, which ValidateQueue would reject, so this queue is checked only for
    // being empty.
    AC_VERIFY(woken_.Empty(), "no woken routine waits between frames");
    std::size_t free = 0;
    for (const RoutineSlot* slot = freeList_; slot != nullptr; slot = slot->ownerNext) {
        AC_VERIFY(!slot->inUse && slot->queue == nullptr, "a free record is unused and unqueued");
        ++free;
    }
    std::size_t live = 0;
    for (const RoutineSlot& slot : slots_) {
        if (!slot.inUse) {
            continue;
        }
        ++live;
        AC_VERIFY(slot.coroutine && !slot.coroutine.done(), "a live record holds a suspended coroutine");
        AC_VERIFY(slot.coroutine.promise().slot == &slot, "a coroutine knows its record");
        AC_VERIFY(!slot.running && !slot.stopRequested, "no routine runs or is stopping between frames");
        AC_VERIFY(slot.queue != nullptr, "a live routine waits in a queue or on a completion");
        const Component* owner = slot.owner;
        AC_VERIFY(owner != nullptr && owner->state_ != ComponentState::Destroyed &&
                      owner->GameObject().ActiveInHierarchy() && owner->GameObject().IsAlive(),
                  "a routine's component is alive on an active object");
        AC_VERIFY(slot.ownerPrevious != nullptr ? slot.ownerPrevious->ownerNext == &slot : owner->routines_ == &slot,
                  "owner list links run both ways");
        AC_VERIFY(
            slot.ownerNext == nullptr || (slot.ownerNext->ownerPrevious == &slot && slot.ownerNext->owner == owner),
            "an owner list holds only that owner's routines");
        AC_VERIFY(slot.nestedChild == nullptr || (slot.nestedChild->inUse && slot.nestedChild->nestedParent == &slot),
                  "a nested routine knows its waiter");
        AC_VERIFY(slot.nestedParent == nullptr || slot.nestedParent->nestedChild == &slot,
                  "a waiter knows its nested routine");
    }
    // Catches a record lost from both sides: 5 records with 3 live must leave 2 on the free list.
    AC_VERIFY(live + free == slots_.size(), "every record is live or free");
}

void RoutineScheduler::ResumeWoken() {
    // Runs until the queue is empty, so a routine that ends here and wakes its own waiter has that
    // waiter resumed in the same call.
    while (RoutineSlot* slot = woken_.PopFront()) {
        Resume(*slot);
    }
}

}  // namespace Engine
