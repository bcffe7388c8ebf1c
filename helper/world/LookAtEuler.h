#pragma once
// Turns the object every frame so that its forward axis points away from the main camera
// (billboards), keeping its own roll. The target is the main camera, taken on the first frame.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

namespace Vesk::Helper::World {

class LookAtEuler : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> target_;
};

}  // namespace Vesk::Helper::World
