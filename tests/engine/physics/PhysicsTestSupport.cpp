/*
 * Builds the small scenes of the physics tests and records what happens in them. The fixture
 * resets the world, layer names, gravity and the shared log before each test, and cleans up again
 * afterwards. Stepping the runtime triggers the recorder's callbacks, which turn each contact into
 * one line of text in the shared list that the tests read.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/support/TestEngine.h"

namespace Engine::Testing {

namespace {

// Stamps the step count at the moment of the callback, for example "box:TriggerEnter:probe@3".
std::string Entry(const Component& self, const char* moment, const Collider& other) {
    return self.Name() + ":" + moment + ":" + other.Name() + "@" + std::to_string(Time::FixedStepCount());
}

}  // namespace

void PhysicsTest::SetUp() {
    Runtime::Reset();
    Layers::ResetNames();
    Physics::SetGravity({0.0f, -9.81f, 0.0f});
    ContactLog::Entries().clear();
}

void PhysicsTest::TearDown() {
    Engine::Testing::RestartEngine();
    Layers::ResetNames();
    ContactLog::Entries().clear();
}

void PhysicsTest::RunSteps(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Advancing by exactly the fixed step length keeps frames and physics steps in line, so
        // tests can count steps.
        Runtime::Step(Time::FixedDeltaTime());
    }
}

GameObject& MakeBox(const std::string& name, Vector3 position, Vector3 size) {
    GameObject& object = GameObject::Create(name);
    object.Transform().SetPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
    return object;
}

GameObject& MakeSphere(const std::string& name, Vector3 position, float radius, bool trigger) {
    GameObject& object = GameObject::Create(name);
    object.Transform().SetPosition(position);
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetTrigger(trigger);
    return object;
}

// Gives the object a body that forces do not move, so tests place it through its transform.
Rigidbody& AddKinematicBody(GameObject& object) {
    auto& body = object.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    return body;
}

std::vector<std::string>& ContactLog::Entries() {
    // Created on first use and shared by every recorder. It keeps its entries when objects are
    // destroyed, so it has to be cleared explicitly.
    static std::vector<std::string> entries;
    return entries;
}

void ContactLog::OnTriggerEnter(Collider& other) { Entries().push_back(Entry(*this, "TriggerEnter", other)); }

void ContactLog::OnTriggerExit(Collider& other) { Entries().push_back(Entry(*this, "TriggerExit", other)); }

void ContactLog::OnCollisionEnter(const Collision& collision) {
    Entries().push_back(Entry(*this, "CollisionEnter", collision.Collider()));
    // The collision is also stored in this component's own list, so a test can inspect its contact
    // points after the step. Trigger callbacks leave only text.
    collisions.push_back(collision);
}

}  // namespace Engine::Testing
