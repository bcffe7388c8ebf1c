#pragma once
// The scheduler's record of one routine. Records are pooled and never freed, so handles can
// check a record's generation safely after the routine has ended.
#include <cstdint>

#include "engine/core/Completion.h"
#include "engine/core/Routine.h"

namespace Engine {

class Component;
class RoutineQueue;

enum class RoutineWait { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, PhysicsStep, Completion };

struct RoutineSlot {
    Routine::Handle coroutine;
    Component* owner = nullptr;
    std::uint32_t generation = 0;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;

    // The wait in progress and the queue the record sits in while waiting.
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0.0;
    std::int64_t waitFrame = 0;
    RoutineQueue* queue = nullptr;
    RoutineSlot* previous = nullptr;
    RoutineSlot* next = nullptr;

    // The owner's routines, for stopping them all.
    RoutineSlot* ownerPrevious = nullptr;
    RoutineSlot* ownerNext = nullptr;

    // A routine awaited as a nested step; stopping this one stops it too.
    RoutineSlot* nestedChild = nullptr;
    RoutineSlot* nestedParent = nullptr;

    // Completed when the routine ends or is stopped.
    Completion finished;
};

}  // namespace Engine
