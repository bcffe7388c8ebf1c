#pragma once
// Animates named blend shapes of its own face mesh to a value over time, each call with its own
// tween (the default easing); calls on the same name run side by side.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"

namespace Vesk::Helper::World {

class BSFaceAnimator : public Engine::Component {
public:
    // The name is looked up on every step of the tween; a name the mesh lacks changes nothing.
    Engine::Tween MoveBSValueTo(std::string bsName, float value, float duration);

protected:
    void Start() override;

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _smr;
};

}  // namespace Vesk::Helper::World
