/*
 * Builds tweens that read and write a blend shape weight by name. Start fetches the renderer, so
 * it must have run before MoveBSValueTo, which dereferences it.
 */
#include "helper/world/BSFaceAnimator.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "helper/GameUtility.h"

namespace Vesk::Helper::World {

void BSFaceAnimator::Start() { _smr = GetComponent<Engine::SkinnedMeshRenderer>(); }

Engine::Tween BSFaceAnimator::MoveBSValueTo(std::string bsName, float value, float duration) {
    Engine::SkinnedMeshRenderer& face = *_smr;
    // Both lambdas outlive this call, so they hold their own reference and name and test the
    // renderer on every step.
    Engine::Ref<Engine::SkinnedMeshRenderer> renderer = _smr;
    auto getter = [renderer, bsName]() {
        return renderer ? renderer->GetBlendShapeWeight(GameUtility::GetBSIndexByName(*renderer, bsName)) : 0.0f;
    };
    auto setter = [renderer, bsName](float weight) {
        if (renderer) {
            renderer->SetBlendShapeWeight(GameUtility::GetBSIndexByName(*renderer, bsName), weight);
        }
    };
    return Engine::Tweens::To<float>(std::move(getter), std::move(setter), value, duration).SetTarget(face);
}

}  // namespace Vesk::Helper::World
