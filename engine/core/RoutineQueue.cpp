/*
 * Keeps a doubly linked list whose links live in the records themselves. Each linked record also
 * stores its queue, which is how Unlink finds the right head and tail without being told.
 */
#include "engine/core/RoutineQueue.h"

#include "engine/core/RoutineSlot.h"

namespace Engine {

void RoutineQueue::PushBack(RoutineSlot& slot) {
    // Pushing a record that is already queued moves it, even from another queue or within this
    // one.
    Unlink(slot);
    slot.queue = this;
    slot.previous = tail_;
    slot.next = nullptr;
    if (tail_ != nullptr) {
        tail_->next = &slot;
    } else {
        head_ = &slot;
    }
    tail_ = &slot;
}

void RoutineQueue::Unlink(RoutineSlot& slot) {
    RoutineQueue* queue = slot.queue;
    if (queue == nullptr) {
        return;
    }
    if (slot.previous != nullptr) {
        slot.previous->next = slot.next;
    } else {
        queue->head_ = slot.next;
    }
    if (slot.next != nullptr) {
        slot.next->previous = slot.previous;
    } else {
        queue->tail_ = slot.previous;
    }
    // The cleared queue pointer makes a second Unlink harmless.
    slot.queue = nullptr;
    slot.previous = nullptr;
    slot.next = nullptr;
}

RoutineSlot* RoutineQueue::PopFront() {
    RoutineSlot* front = head_;
    if (front != nullptr) {
        Unlink(*front);
    }
    return front;
}

}  // namespace Engine
