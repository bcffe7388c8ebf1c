/*
 * Once started, takes the frame time off timer_ and redraws the fill and the seconds until the end
 * raises the event.
 */
#include "helper/ui/TimerUI.h"

#include <string>

#include "engine/core/Time.h"

namespace Vesk::Helper::UI {

namespace {
constexpr float kEndTolerance = 0.001f;
}  // namespace

void TimerUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_timerText", &TimerUI::timerText_).Add("_timerFillImage", &TimerUI::timerFillImage_);
}

void TimerUI::SetTimer(float seconds) {
    timer_ = seconds;
    maxTimer_ = seconds;
}

void TimerUI::Update() {
    if (!started_) {
        return;
    }
    timer_ -= Engine::Time::DeltaTime();
    if (timerFillImage_) {
        // Without a total (never set) the timer is over: the fill shows empty.
        timerFillImage_->SetFillAmount(maxTimer_ > 0.0f ? timer_ / maxTimer_ : 0.0f);
    }
    ShowRemaining();
    if (timer_ <= kEndTolerance) {
        timer_ = 0.0f;
        ShowRemaining();
        // Cleared before the event, so a listener may call SetTimer and StartTimer and the restart
        // holds.
        started_ = false;
        OnTimerReached.Invoke();
    }
}

void TimerUI::ShowRemaining() {
    if (timerText_) {
        // The cast drops the fraction: 9.98 seconds left reads 9.
        timerText_->SetText(std::to_string(static_cast<int>(timer_)));
    }
}

}  // namespace Vesk::Helper::UI
