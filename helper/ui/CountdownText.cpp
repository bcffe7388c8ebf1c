/*
 * Runs the count as a coroutine that shows a step, waits a second and finally raises the event.
 * The count goes on without a text component.
 */
#include "helper/ui/CountdownText.h"

#include "engine/core/RoutineAwaiters.h"

namespace Vesk::Helper::UI {

void CountdownText::Describe(Engine::FieldTable& fields) {
    fields.Add("_startNumber", &CountdownText::startNumber_).Add("_goText", &CountdownText::goText_);
}

void CountdownText::Awake() { textComponent_ = GetComponent<Engine::Text>(); }

void CountdownText::StartCountdown() {
    // The flag alone is not enough: a routine stopped early never reaches the line that clears it.
    if (running_ && countdownCo_.IsRunning()) {
        return;
    }
    running_ = true;
    countdownCo_ = StartRoutine(Countdown());
}

Engine::Routine CountdownText::Countdown() {
    counter_ = startNumber_;
    if (textComponent_) {
        textComponent_->SetEnabled(true);
    }
    // From 3 this shows 3, 2, 1 and _goText, four seconds in all; a negative start goes straight
    // to the event.
    for (int step = counter_; step >= 0; --step, --counter_) {
        if (textComponent_) {
            textComponent_->SetText(step == 0 ? goText_ : std::to_string(step));
        }
        co_await Engine::Seconds(1.0f);
    }
    OnCountdownReached.Invoke();
    if (textComponent_) {
        textComponent_->SetEnabled(false);
    }
    running_ = false;
}

}  // namespace Vesk::Helper::UI
