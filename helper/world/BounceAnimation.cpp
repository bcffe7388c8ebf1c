/*
 * Starts one endless height tween; each way takes half a second, so a full bob lasts one second.
 */
#include "helper/world/BounceAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vesk::Helper::World {

void BounceAnimation::Start() {
    Engine::Tweens::LocalMoveY(Transform(), Height, HalfPeriod)
        .SetEase(Engine::Ease::InSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Vesk::Helper::World
