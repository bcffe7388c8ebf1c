/*
 * Caches the renderer in Start and sets the texture offset anew each frame.
 */
#include "helper/world/MaterialTiler.h"

#include "engine/core/Time.h"

namespace Vesk::Helper::World {

void MaterialTiler::Describe(Engine::FieldTable& fields) {
    fields.Add("_scrollVelocity", &MaterialTiler::scrollVelocity_);
}

void MaterialTiler::Start() { rend = GetComponent<Engine::Renderer>(); }

void MaterialTiler::Update() {
    if (!rend) {
        return;
    }
    // Nothing is accumulated between frames: 4 s at velocity 0.5 gives offset 2.
    const float time = Engine::Time::GameTime();
    rend->GetMaterial().SetTextureOffset("_MainTex", {time * scrollVelocity_.x, time * scrollVelocity_.y});
}

}  // namespace Vesk::Helper::World
