/*
 * Turns the object in step with frame time: a velocity of 90 over 0.5 s turns it by 45.
 */
#include "helper/world/Rotator.h"

#include "engine/core/Time.h"

namespace Vesk::Helper::World {

void Rotator::Describe(Engine::FieldTable& fields) {
    fields.Add("_rotateVelocity", &Rotator::rotateVelocity_).Add("_rotateSpace", &Rotator::rotateSpace_);
}

void Rotator::Update() { Transform().Rotate(rotateVelocity_ * Engine::Time::DeltaTime(), rotateSpace_); }

}  // namespace Vesk::Helper::World
