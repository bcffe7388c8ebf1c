/*
 * Flies one icon copy as a routine: a short random wait, a tween to a random point near the start,
 * a second tween to the target, then the arrival event. Init must run before Travel because it
 * fetches the rectangle and image that the flight uses.
 */
#include "helper/ui/CurrencyParticle.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vesk::Helper::UI {

void CurrencyParticle::Init() {
    rectTransform_ = GetComponent<Engine::RectTransform>();
    image_ = GetComponent<Engine::Image>();
    image_->SetEnabled(false);
    Transform().SetLocalRotation(Engine::Quaternion::Identity());
    Engine::Vector3 position = rectTransform_->AnchoredPosition3D();
    position.z = 0.0f;
    rectTransform_->SetAnchoredPosition3D(position);
}

void CurrencyParticle::Travel(Engine::Vector2 firstPosition) {
    StopRoutine(travelCo_);
    // The old routine is stopped before its tween is killed, so ending that tween cannot carry the
    // old flight into its next leg.
    Engine::Tweens::Kill(*rectTransform_, true);
    travelCo_ = StartRoutine(TravelProcess(firstPosition));
}

Engine::Routine CurrencyParticle::TravelProcess(Engine::Vector2 firstPosition) {
    co_await Engine::Seconds(Engine::Random::Range(0.0f, MaxStartDelay));
    image_->SetEnabled(true);
    rectTransform_->SetAnchoredPosition(firstPosition);
    // The random offset has length 1 at most, so an offset of (0.6, 0) puts the burst point 60
    // units to the right.
    const Engine::Vector2 burst = firstPosition + Engine::Random::InsideUnitCircle() * BurstRadius;
    co_await Engine::Tweens::AnchoredPosition(*rectTransform_, burst,
                                              Engine::Random::Range(MinLegDuration, MaxLegDuration));
    co_await Engine::Tweens::AnchoredPosition(*rectTransform_, targetPosition_,
                                              Engine::Random::Range(MinLegDuration, MaxLegDuration))
        .SetEase(Engine::Ease::InSine);
    image_->SetEnabled(false);
    OnArrived.Invoke();
}

}  // namespace Vesk::Helper::UI
