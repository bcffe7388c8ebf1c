#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<PhysicsDetail::PhysicsScene>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SimulatePhysics() { scene_->Step(Time::FixedDeltaTime()); }

void PhysicsWorld::ReportContacts() { scene_->ReportContacts(); }

void PhysicsWorld::WorldReset() {
    // A fresh Bullet world, so that a new run repeats the last one exactly (the broadphase
    // keeps history); only while nothing is registered, which is the case after a reset.
    if (scene_->Empty()) {
        scene_ = std::make_unique<PhysicsDetail::PhysicsScene>();
    } else {
        scene_->ForgetContacts();
    }
}

}  // namespace Engine
