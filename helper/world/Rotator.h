#pragma once
// Spins the object at a constant angular velocity (degrees per second about X, Y, Z) about the
// world axes or its own.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Vesk::Helper::World {

class Rotator : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetVelocity(Engine::Vector3 velocity) { rotateVelocity_ = velocity; }
    Engine::Vector3 Velocity() const { return rotateVelocity_; }

protected:
    void Update() override;

private:
    Engine::Vector3 rotateVelocity_;
    Engine::Space rotateSpace_ = Engine::Space::World;
};

}  // namespace Vesk::Helper::World
