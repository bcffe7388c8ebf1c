#pragma once
// An intrusive first-in first-out list of routine records: linking and unlinking never allocate,
// and a record knows the one queue it is in, so stopping a routine unlinks it in O(1).
namespace Engine {

struct RoutineSlot;

class RoutineQueue {
public:
    RoutineQueue() = default;
    RoutineQueue(const RoutineQueue&) = delete;
    RoutineQueue& operator=(const RoutineQueue&) = delete;

    bool Empty() const { return head_ == nullptr; }
    RoutineSlot* Front() const { return head_; }
    void PushBack(RoutineSlot& slot);
    // Takes the slot out of whatever queue holds it (no-op when it is in none).
    static void Unlink(RoutineSlot& slot);
    RoutineSlot* PopFront();

private:
    RoutineSlot* head_ = nullptr;
    RoutineSlot* tail_ = nullptr;
};

}  // namespace Engine
