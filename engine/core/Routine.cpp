#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void Routine::promise_type::unhandled_exception() {
    std::string context = "Routine on \"";
    if (slot != nullptr) {
        context += RoutineScheduler::OwnerName(*slot);
    }
    context += '"';
    try {
        throw;
    } catch (const std::exception& exception) {
        Debug::LogException(exception, context);
    } catch (...) {
        Debug::LogError(context + ": unknown exception");
    }
}

bool NestedAwaiter::await_suspend(Routine::Handle waiting) {
    RoutineSlot& parent = *waiting.promise().slot;
    const RoutineSlot* child = RoutineScheduler::Instance().StartNested(parent, std::move(routine_));
    // Carry on at once when the nested routine ended straight away, unless this one was
    // stopped meanwhile (the scheduler then ends it when control comes back).
    return child != nullptr || parent.stopRequested;
}

}  // namespace Engine
