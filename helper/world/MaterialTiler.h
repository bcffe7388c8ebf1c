#pragma once
// Scrolls the main texture of the object's own material: the offset is game time since start
// times the scroll velocity (a change of velocity makes the texture jump).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace Vesk::Helper::World {

class MaterialTiler : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetScrollVelocity(Engine::Vector2 velocity) { scrollVelocity_ = velocity; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector2 scrollVelocity_;
    Engine::Ref<Engine::Renderer> rend;
};

}  // namespace Vesk::Helper::World
