/*
 * Casts rays through Physics::Raycast at boxes, spheres and capsules and checks whether they hit,
 * how far away, and which object, collider and body the hit names. Except in the test of body
 * ownership, the rays start at the origin and run along +Z, so an expected distance is the z of
 * the collider's near face. The tests edit transforms, layers and enabled flags between queries
 * without running a physics step, so a query has to see the scene as game code last left it.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

namespace Engine::Testing {
namespace {

using RaycastTest = PhysicsTest;

const Ray ForwardFromOrigin({0.0f, 0.0f, 0.0f}, Vector3::Forward());

// The far box is made first, so returning colliders in creation order would fail here. A box is
// one unit wide, which puts the near face of the box at z 5 at 4.5.
TEST_F(RaycastTest, HitsTheNearestColliderWithinTheLength) {
    MakeBox("far", {0.0f, 0.0f, 10.0f});
    GameObject& near = MakeBox("near", {0.0f, 0.0f, 5.0f});
    struct Case {
        float length;
        bool hits;
    };
    // The face at 4.5 is within a length of 4.6 but not of 4.4. Infinity is a valid length, while
    // zero and negative lengths are plain misses and not errors.
    for (const Case& c : {Case{100.0f, true}, Case{Physics::Infinity, true}, Case{4.6f, true}, Case{4.4f, false},
                          Case{0.0f, false}, Case{-1.0f, false}}) {
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(ForwardFromOrigin, hit, c.length), c.hits) << "length " << c.length;
        if (c.hits) {
            EXPECT_EQ(&hit.GameObject(), &near);
            EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
            EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
            // The normal points out of the face that was struck, back towards the start of the
            // ray.
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        }
    }
}

// The near box changes layer from case to case while the far one keeps the layer it was made with.
// A box outside the mask lets the ray through to the one behind it, and a null expected name
// stands for a miss. A layer name that was never registered adds nothing to a mask, so the last
// case sees neither box.
TEST_F(RaycastTest, LayerMasksDecideWhatTheRaySees) {
    Layers::SetLayerName(8, "Enemy");
    GameObject& near = MakeBox("near", {0.0f, 0.0f, 5.0f});
    MakeBox("far", {0.0f, 0.0f, 10.0f});
    struct Case {
        int nearLayer;
        LayerMask mask;
        const char* expected;
    };
    for (const Case& c : {
             Case{Layers::Default, Layers::DefaultRaycastLayers, "near"},
             Case{Layers::IgnoreRaycast, Layers::DefaultRaycastLayers, "far"},
             Case{Layers::IgnoreRaycast, Layers::AllLayers, "near"},
             Case{8, Layers::GetMask({"Default"}), "far"},
             Case{8, Layers::GetMask({"Enemy"}), "near"},
             Case{8, Layers::GetMask({"Enemy", "Default"}), "near"},
             Case{8, Layers::GetMask({"NoSuchLayer"}), nullptr},
         }) {
        // The box already has a live collider, so the query must use its new layer without a step
        // in between.
        near.SetLayer(c.nearLayer);
        RaycastHit hit;
        const bool hits = Physics::Raycast(ForwardFromOrigin, hit, 100.0f, c.mask);
        ASSERT_EQ(hits, c.expected != nullptr) << "layer " << c.nearLayer << " mask " << c.mask;
        if (hits) {
            EXPECT_EQ(hit.GameObject().Name(), c.expected) << "layer " << c.nearLayer << " mask " << c.mask;
        }
    }
}

// The ship has no collider of its own; the wing is a child with a collider but no body. The hit's
// GameObject() is therefore the ship, which owns the body, and the wing is reached only through
// hit.collider. Without a body, as for the loose box, GameObject() falls back to the collider's
// own object and Rigidbody() is null.
TEST_F(RaycastTest, ReportsTheObjectOfTheBodyThatOwnsTheCollider) {
    GameObject& ship = GameObject::Create("ship");
    ship.Transform().SetPosition({0.0f, 0.0f, 5.0f});
    AddKinematicBody(ship);
    GameObject& wing = MakeBox("wing", {2.0f, 0.0f, 5.0f});
    wing.Transform().SetParent(&ship.Transform());
    GameObject& loose = MakeBox("loose", {-2.0f, 0.0f, 5.0f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({2.0f, 0.0f, 0.0f}, Vector3::Forward()), hit));
    EXPECT_EQ(&hit.GameObject(), &ship);
    EXPECT_EQ(&hit.collider->GameObject(), &wing);
    EXPECT_EQ(hit.Rigidbody(), ship.GetComponent<Rigidbody>());

    ASSERT_TRUE(Physics::Raycast(Ray({-2.0f, 0.0f, 0.0f}, Vector3::Forward()), hit));
    EXPECT_EQ(&hit.GameObject(), &loose);
    EXPECT_EQ(hit.Rigidbody(), nullptr);
}

// Hull and shield belong to one body but sit on different layers, so the mask has to be applied to
// each collider and not once to the body. The shield is 0.2 thick at z 3, so its face at 2.9 comes
// before the hull's at 4.5.
TEST_F(RaycastTest, TellsApartTheSolidCollidersOfOneBody) {
    Layers::SetLayerName(9, "Shield");
    GameObject& ship = GameObject::Create("ship");
    Rigidbody& body = ship.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    GameObject& hull = MakeBox("hull", {0.0f, 0.0f, 5.0f});
    GameObject& shield = MakeBox("shield", {0.0f, 0.0f, 3.0f}, {3.0f, 3.0f, 0.2f});
    hull.Transform().SetParent(&ship.Transform());
    shield.Transform().SetParent(&ship.Transform());
    shield.SetLayer(9);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit));
    EXPECT_EQ(&hit.collider->GameObject(), &shield);
    ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit, 100.0f, Layers::GetMask({"Default"})));
    EXPECT_EQ(&hit.collider->GameObject(), &hull) << "a masked child must not hide the one behind it";
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(&hit.GameObject(), &ship);

    // A child moved within its body between two queries.
    shield.Transform().SetLocalPosition({0.0f, 0.0f, 8.0f});
    // The ship stands at the origin, so the local z of 8 is also the world z, and the shield is
    // now behind the hull.
    ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit));
    EXPECT_EQ(&hit.collider->GameObject(), &hull);
}

TEST_F(RaycastTest, SeesTriggersAndFollowsChangesMadeByGameCode) {
    GameObject& trigger = MakeSphere("trigger", {0.0f, 0.0f, 5.0f}, 1.0f, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit));
    EXPECT_EQ(&hit.GameObject(), &trigger);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);

    // Moved, rescaled, disabled and enabled again without a physics step in between.
    trigger.Transform().SetPosition({0.0f, 0.0f, 8.0f});
    ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-2f);
    // The radius of 1 doubles with the scale, so the near side lies at 8 - 2 = 6.
    trigger.Transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-2f);
    // The centre is in local units, so it scales too.
    auto& sphere = *trigger.GetComponent<SphereCollider>();
    // A local offset of -1 at scale 2 moves the centre from z 8 to 6, and the radius of 2 brings
    // the near side to 4.
    sphere.SetCenter({0.0f, 0.0f, -1.0f});
    ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);

    sphere.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ForwardFromOrigin, hit));
    sphere.SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ForwardFromOrigin, hit));
    trigger.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ForwardFromOrigin, hit));
    // Active again before it is destroyed, so that the last miss comes from the destruction and
    // not from the inactive object.
    trigger.SetActive(true);
    Object::DestroyImmediate(trigger);
    EXPECT_FALSE(Physics::Raycast(ForwardFromOrigin, hit));
}

// The object's centre is at z 10, so each distance is 10 less the half extent along z: 1 for the
// box, 1.5 for the sphere. The capsule's height includes its round ends, so lying along z it
// reaches 6 / 2 = 3 and is hit at 7, while upright only its radius of 0.5 counts.
TEST_F(RaycastTest, ShapesHaveTheirSizes) {
    struct Case {
        const char* shape;
        float expectedDistance;
    };
    GameObject& object = GameObject::Create("shape");
    object.Transform().SetPosition({0.0f, 0.0f, 10.0f});
    for (const Case& c : {Case{"box", 9.0f}, Case{"sphere", 8.5f}, Case{"capsule-z", 7.0f}, Case{"capsule-y", 9.5f}}) {
        Collider* collider = nullptr;
        const std::string shape = c.shape;
        if (shape == "box") {
            auto& box = object.AddComponent<BoxCollider>();
            box.SetSize({2.0f, 2.0f, 2.0f});
            collider = &box;
        } else if (shape == "sphere") {
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(1.5f);
            collider = &sphere;
        } else {
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.5f);
            capsule.SetHeight(6.0f);
            capsule.SetDirection(shape == "capsule-z" ? 2 : 1);
            collider = &capsule;
        }
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ForwardFromOrigin, hit)) << c.shape;
        EXPECT_NEAR(hit.distance, c.expectedDistance, 2e-2f) << c.shape;
        // All shapes share one object, so the old collider must go at once. A capsule left lying
        // along z would be hit at 7 and hide the upright one at 9.5.
        Object::DestroyImmediate(*collider);
    }
}

}  // namespace
}  // namespace Engine::Testing
