#pragma once
// Shared by the physics tests: a fixture with a clean world, default layer names and gravity,
// helpers that build collider objects, and a component that records its contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine::Testing {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Frames of exactly one physics step each.
    static void RunSteps(int steps);
};

GameObject& MakeBox(const std::string& name, Vector3 position, Vector3 size = Vector3::One());
GameObject& MakeSphere(const std::string& name, Vector3 position, float radius, bool trigger);
Rigidbody& AddKinematicBody(GameObject& object);

// Records every contact callback as "<own object>:<Moment>:<other object>@<physics step>".
class ContactLog : public Component {
public:
    static std::vector<std::string>& Entries();
    std::vector<Collision> collisions;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Engine::Testing
