/*
 * Makes a graphic transparent at the start, then runs one endless routine that waits, shows it and
 * hides it again, either by switching the alpha or by tweening it.
 */
#include "helper/ui/RandomBlinkFadeLightUI.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::UI {

void RandomBlinkFadeLightUI::Describe(Engine::FieldTable& fields) {
    fields.Add("_instantChange", &RandomBlinkFadeLightUI::instantChange_)
        .Add("_randomized", &RandomBlinkFadeLightUI::randomized_)
        .Add("_fadeDuration", &RandomBlinkFadeLightUI::fadeDuration_)
        .Add("_waitDuration", &RandomBlinkFadeLightUI::waitDuration_);
}

void RandomBlinkFadeLightUI::Start() {
    image_ = GetComponent<Engine::Graphic>();
    GameUtility::ChangeAlphaMaskableGraphic(*image_, 0.0f);
    StartRoutine(Animation());
}

Engine::Routine RandomBlinkFadeLightUI::Animation() {
    if (randomized_) {
        // The drawn values overwrite the configured ones, so FadeDuration and WaitDuration report
        // what the loop really uses.
        fadeDuration_ = Engine::Random::Range(MinDuration, MaxDuration);
        waitDuration_ = Engine::Random::Range(MinDuration, MaxDuration);
    }
    while (true) {
        co_await Engine::Seconds(waitDuration_);
        if (instantChange_) {
            GameUtility::ChangeAlphaMaskableGraphic(*image_, 1.0f);
            // Here the fade duration is the time spent lit: a wait of 0.5 and a duration of 0.3
            // give a 0.8 second cycle.
            co_await Engine::Seconds(fadeDuration_);
            GameUtility::ChangeAlphaMaskableGraphic(*image_, 0.0f);
        } else {
            // Here it counts once for each direction, so the same values give 1.1 seconds.
            co_await Engine::Tweens::Fade(*image_, 1.0f, fadeDuration_);
            co_await Engine::Tweens::Fade(*image_, 0.0f, fadeDuration_);
        }
    }
}

}  // namespace Vesk::Helper::UI
