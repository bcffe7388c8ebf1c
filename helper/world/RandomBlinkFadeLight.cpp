/*
 * Hides the sprite in Start and hands the rest to one endless routine, which waits, shows the
 * sprite and hides it again.
 */
#include "helper/world/RandomBlinkFadeLight.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::World {

void RandomBlinkFadeLight::Describe(Engine::FieldTable& fields) {
    fields.Add("_instantChange", &RandomBlinkFadeLight::instantChange_);
}

void RandomBlinkFadeLight::Start() {
    spriteRenderer_ = GetComponent<Engine::SpriteRenderer>();
    GameUtility::ChangeAlphaSprite(*spriteRenderer_, 0.0f);
    StartRoutine(Animation());
}

Engine::Routine RandomBlinkFadeLight::Animation() {
    // Drawn before the loop, so each object keeps its own rhythm.
    const float fadeDuration = Engine::Random::Range(MinDuration, MaxDuration);
    const float waitDuration = Engine::Random::Range(MinDuration, MaxDuration);
    while (true) {
        co_await Engine::Seconds(waitDuration);
        Engine::SpriteRenderer& sprite = *spriteRenderer_;
        // With a wait of 0.5 and a fade of 0.4, a blink cycle lasts 0.9 s; a fade cycle lasts 1.3
        // s, as the fade runs both ways.
        if (instantChange_) {
            GameUtility::ChangeAlphaSprite(sprite, 1.0f);
            co_await Engine::Seconds(fadeDuration);
            GameUtility::ChangeAlphaSprite(*spriteRenderer_, 0.0f);
        } else {
            co_await Engine::Tweens::Fade(sprite, 1.0f, fadeDuration);
            co_await Engine::Tweens::Fade(*spriteRenderer_, 0.0f, fadeDuration);
        }
    }
}

}  // namespace Vesk::Helper::World
