/*
 * Parses a scene from JSON text, loads it into live objects and checks that the physics components
 * received their fields and behave accordingly in the simulation. The layer name has to be
 * registered before loading, since the scene refers to it by name. After that the joint is
 * simulated, and raycasts find the anchor by its layer and the post by its shape.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestSupport.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"

namespace Engine::Testing {
namespace {

using SceneFilePhysicsTest = PhysicsTest;

// A designer's set-up: a kinematic anchor on the project layer "Enemy", a weight hanging from it
// by a joint, and a static capsule; every physics field set from the file.
constexpr const char* Scene = R"({"objects": [
    {"id": "anchor", "name": "Anchor", "layer": "Enemy", "position": [0, 10, 0], "components": [
        {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
        {"type": "SphereCollider", "fields": {"radius": 0.25}}]},
    {"id": "weight", "name": "Weight", "position": [0, 9, 0], "components": [
        {"type": "Rigidbody", "fields": {"mass": 2, "drag": 0.5, "angularDrag": 0.5}},
        {"type": "BoxCollider", "fields": {"size": [0.5, 0.5, 0.5], "center": [0, 0, 0]}},
        {"type": "CharacterJoint", "fields": {"connectedBody": {"ref": "anchor", "component": "Rigidbody"},
                                              "anchor": [0, 1, 0], "enableProjection": true,
                                              "swing1Limit": 60, "lowTwistLimit": -10}}]},
    {"id": "post", "name": "Post", "position": [5, 0, 0], "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 4, "direction": 1, "isTrigger": true}}]}
]})";

TEST_F(SceneFilePhysicsTest, ComponentsLoadedFromAFileSimulate) {
    Layers::SetLayerName(9, "Enemy");
    const SceneFile file = SceneFile::Parse("physics.json", Scene, SceneFile::Kind::Scene);
    SceneFileLoader::LoadScene(file);
    GameObject* weight = GameObject::Find("Weight");
    ASSERT_NE(weight, nullptr);
    const auto* joint = weight->GetComponent<CharacterJoint>();
    const auto* body = weight->GetComponent<Rigidbody>();
    const GameObject* anchor = GameObject::Find("Anchor");
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(anchor, nullptr);
    // The file names the connected body by object id and component type; loading must turn that
    // into the very body on the anchor.
    EXPECT_EQ(joint->ConnectedBody(), anchor->GetComponent<Rigidbody>());
    EXPECT_EQ(body->Mass(), 2.0f);
    const auto* post = GameObject::Find("Post")->GetComponent<CapsuleCollider>();
    ASSERT_NE(post, nullptr);
    EXPECT_TRUE(post->IsTrigger());

    // The joint's anchor, one unit above the weight, coincides with the kinematic body at (0, 10,
    // 0). The weight may swing during these two seconds but must stay one unit away; without the
    // joint it would fall.
    RunSteps(100);
    EXPECT_NEAR(Vector3::Distance(weight->Transform().Position(), {0.0f, 10.0f, 0.0f}), 1.0f, 0.05f);

    RaycastHit hit;
    // Only the anchor is on the layer in the mask, so the ray at height 10 can report nothing
    // else.
    ASSERT_TRUE(Physics::Raycast(Ray({-5.0f, 10.0f, 0.0f}, Vector3::Right()), hit, 10.0f, Layers::GetMask({"Enemy"})));
    EXPECT_EQ(hit.GameObject().Name(), "Anchor");
    // A height of 4 along y keeps the side straight up to 1.5, so at y 1 the surface is at z -0.5,
    // 4.5 from the start. Along another axis the capsule would reach only 0.5 high and the ray
    // would miss. The hit also shows that triggers are seen.
    ASSERT_TRUE(Physics::Raycast(Ray({5.0f, 1.0f, -5.0f}, Vector3::Forward()), hit));
    EXPECT_EQ(hit.GameObject().Name(), "Post");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
}

}  // namespace
}  // namespace Engine::Testing
