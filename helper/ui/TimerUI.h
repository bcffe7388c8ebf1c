#pragma once
// A count-down timer on game time: a fill image at remaining / total and the remaining whole
// seconds as text; OnTimerReached when the time is up.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::UI {

class TimerUI : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Sets the remaining and the total time; does not start.
    void SetTimer(float seconds);
    void StartTimer() { started_ = true; }

    float Remaining() const { return timer_; }
    bool IsStarted() const { return started_; }

    Engine::Event<> OnTimerReached;

protected:
    void Update() override;

private:
    void ShowRemaining();

    Engine::Ref<Engine::Text> timerText_;
    Engine::Ref<Engine::Image> timerFillImage_;
    float timer_ = 0.0f;
    float maxTimer_ = 0.0f;
    bool started_ = false;
};

}  // namespace Vesk::Helper::UI
