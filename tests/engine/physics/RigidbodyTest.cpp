/*
 * Steps rigid bodies through the simulation and compares their velocities, positions and rotations
 * with values worked out by hand. A step lasts 0.02 s, so 50 of them make one second. Impulses and
 * velocity changes show in the body's velocity as soon as they are added, whereas a plain force
 * shows only after the next step. Tests switch gravity off where it would disturb the numbers, and
 * loops that reuse a position destroy each ball before making the next.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"

namespace Engine::Testing {
namespace {

using RigidbodyTest = PhysicsTest;

// Gives back the body and not the object, which callers reach through GameObject(). The radius is
// fixed at 0.5, and the expected spin and contact results below depend on it.
Rigidbody& MakeBall(const std::string& name, Vector3 position, float mass = 1.0f) {
    GameObject& object = MakeSphere(name, position, 0.5f, false);
    auto& body = object.AddComponent<Rigidbody>();
    body.SetMass(mass);
    return body;
}

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatUseIt) {
    Rigidbody& falling = MakeBall("falling", {0.0f, 100.0f, 0.0f});
    Rigidbody& floating = MakeBall("floating", {10.0f, 100.0f, 0.0f});
    floating.SetUseGravity(false);
    RunSteps(50);
    // One second of free fall: v = g t, the drop about g t² / 2 (less one step, as integration is explicit).
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 0.01f);
    // Summing 50 discrete steps differs from the exact 4.905 by about 0.1, which the tolerance of
    // 0.15 covers.
    EXPECT_NEAR(falling.Transform().Position().y, 100.0f - 0.5f * 9.81f, 0.15f);
    // Compared exactly, since a body with no force on it must not drift at all.
    EXPECT_EQ(floating.Transform().Position(), Vector3(10.0f, 100.0f, 0.0f));
    EXPECT_EQ(floating.Velocity(), Vector3::Zero());
}

// An impulse is divided by the mass, so (0, 2, -8) on mass 4 gives (0, 0.5, -2). VelocityChange
// leaves the mass out and gives the same push unchanged.
TEST_F(RigidbodyTest, ImpulsesChangeVelocityByImpulseOverMass) {
    struct Case {
        float mass;
        ForceMode mode;
        Vector3 push;
        Vector3 expected;
    };
    for (const Case& c : {
             Case{1.0f, ForceMode::Impulse, {3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}},
             Case{4.0f, ForceMode::Impulse, {0.0f, 2.0f, -8.0f}, {0.0f, 0.5f, -2.0f}},
             Case{4.0f, ForceMode::VelocityChange, {0.0f, 2.0f, -8.0f}, {0.0f, 2.0f, -8.0f}},
         }) {
        Rigidbody& body = MakeBall("ball", {0.0f, 0.0f, 0.0f}, c.mass);
        body.SetUseGravity(false);
        body.AddForce(c.push, c.mode);
        // Read before any step has run, so the impulse must already have taken effect.
        const Vector3 velocity = body.Velocity();
        EXPECT_NEAR(velocity.x, c.expected.x, 1e-5f) << "mass " << c.mass;
        EXPECT_NEAR(velocity.y, c.expected.y, 1e-5f) << "mass " << c.mass;
        EXPECT_NEAR(velocity.z, c.expected.z, 1e-5f) << "mass " << c.mass;
        RunSteps(10);
        // Ten steps are 0.2 s, so a speed of -2 along z ends at -0.4.
        EXPECT_NEAR(body.Transform().Position().z, c.expected.z * 0.2f, 1e-3f) << "mass " << c.mass;
        // The next ball starts at the same point and would collide with this one if it were still
        // there.
        Object::DestroyImmediate(body.GameObject());
    }
}

// AddForce without a mode is a continuous force: 10 / 2 = 5 units of acceleration over 0.02 s add
// 0.1 to the velocity. It is used up by that step, so the second step leaves the velocity at 0.1.
TEST_F(RigidbodyTest, ForcesActOverTheNextStep) {
    Rigidbody& body = MakeBall("ball", {0.0f, 0.0f, 0.0f}, 2.0f);
    body.SetUseGravity(false);
    body.AddForce({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    RunSteps(1);
    EXPECT_NEAR(body.Velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f);
    RunSteps(1);
    EXPECT_NEAR(body.Velocity().x, 0.1f, 1e-5f) << "a force lasts one step";
}

TEST_F(RigidbodyTest, AngularImpulseSpinsTheBody) {
    Rigidbody& body = MakeBall("ball", {0.0f, 0.0f, 0.0f}, 1.0f);
    body.SetUseGravity(false);
    body.AddTorque({0.0f, 1.0f, 0.0f}, ForceMode::Impulse);
    // A solid ball of mass 1 and radius 0.5 has inertia 0.1.
    EXPECT_NEAR(body.AngularVelocity().y, 10.0f, 1e-3f);
    RunSteps(1);
    // 10 rad/s over 0.02 s is 0.2 rad, or about 11 degrees, so the bound of 5 leaves room for
    // damping.
    EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), body.Transform().Rotation()), 5.0f);
}

TEST_F(RigidbodyTest, AFrozenRotationIgnoresTorquesAndOffCentreHitsButTheBodyStillMoves) {
    Rigidbody& body = MakeBall("ball", {0.0f, 0.0f, 0.0f}, 1.0f);
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    body.AddTorque({0.0f, 1.0f, 0.0f}, ForceMode::Impulse);
    // The centres are 0.45 apart in height and the radii add up to 1, so the hammer strikes above
    // the ball's centre line. It has about 2.1 units to cover at speed 10, so contact comes after
    // some 11 of the 30 steps.
    Rigidbody& hammer = MakeBall("hammer", {-3.0f, 0.45f, 0.0f}, 5.0f);
    hammer.SetUseGravity(false);
    hammer.SetVelocity({10.0f, 0.0f, 0.0f});
    RunSteps(30);
    EXPECT_EQ(body.AngularVelocity(), Vector3::Zero());
    EXPECT_EQ(body.Transform().Rotation(), Quaternion::Identity());
    EXPECT_GT(body.Velocity().x, 1.0f) << "the hit still pushes it";

    body.SetFreezeRotation(false);
    body.AddTorque({0.0f, 1.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_GT(body.AngularVelocity().y, 1.0f) << "free to turn again";
}

// The push falls off linearly to zero at the radius: 10 * (1 - 1 / 4) = 7.5 at distance 1, and
// 0.25 at 3.9. With mass 1 the impulse equals the speed. Distance counts to the centre of the
// ball, since at 4.0 its surface is already inside the radius and it still gets nothing.
TEST_F(RigidbodyTest, ExplosionForceFadesWithDistanceAndStopsAtTheRadius) {
    struct Case {
        float distance;
        float expectedSpeed;
    };
    for (const Case& c : {Case{1.0f, 7.5f}, Case{2.0f, 5.0f}, Case{3.9f, 0.25f}, Case{4.0f, 0.0f}, Case{6.0f, 0.0f}}) {
        Rigidbody& body = MakeBall("debris", {c.distance, 0.0f, 0.0f}, 1.0f);
        body.SetUseGravity(false);
        body.AddExplosionForce(10.0f, Vector3::Zero(), 4.0f, 0.0f, ForceMode::Impulse);
        EXPECT_NEAR(body.Velocity().x, c.expectedSpeed, 1e-4f) << "distance " << c.distance;
        EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-6f);
        Object::DestroyImmediate(body.GameObject());
    }
}

// While kinematic, the body takes no impulse and no gravity, and it stays exactly where its
// transform is put.
TEST_F(RigidbodyTest, KinematicBodiesFollowGameCodeAndIgnoreForces) {
    Rigidbody& body = MakeBall("platform", {0.0f, 0.0f, 0.0f});
    body.SetKinematic(true);
    body.AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    RunSteps(5);
    EXPECT_EQ(body.Transform().Position(), Vector3::Zero());
    body.Transform().SetPosition({1.0f, 2.0f, 3.0f});
    RunSteps(5);
    EXPECT_EQ(body.Transform().Position(), Vector3(1.0f, 2.0f, 3.0f));

    // The earlier impulse must have been dropped and not stored: released now, an upward 100 would
    // lift the body instead of letting it fall below 2.
    body.SetKinematic(false);
    RunSteps(1);
    EXPECT_LT(body.Transform().Position().y, 2.0f) << "dynamic again, it falls";
}

TEST_F(RigidbodyTest, DragSlowsTheBody) {
    Rigidbody& body = MakeBall("ball", {0.0f, 0.0f, 0.0f});
    body.SetUseGravity(false);
    body.SetDrag(1.0f);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    // A drag of 1 takes 1 * 0.02 of the speed per step, which leaves about 3.64 of the 10 after
    // one second.
    RunSteps(50);
    // Losing 2 % per step for 50 steps.
    EXPECT_NEAR(body.Velocity().x, 10.0f * std::pow(0.98f, 50.0f), 0.05f);
}

// Mass must be above zero, while drag only has to be non-negative. NaN needs care in the check,
// because a test such as value < 0 is false for it. A rejected call leaves the old value in place.
TEST_F(RigidbodyTest, RejectsSettingsOutsideTheirRange) {
    Rigidbody& body = MakeBall("ball", {0.0f, 0.0f, 0.0f});
    EXPECT_THROW(body.SetMass(0.0f), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(body.SetMass(-1.0f), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(body.SetDrag(-0.5f), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(body.SetAngularDrag(std::numeric_limits<float>::quiet_NaN()), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(body.Mass(), 1.0f);
}

TEST_F(RigidbodyTest, RemovedBodyLeavesItsCollidersStatic) {
    Rigidbody& body = MakeBall("ball", {0.0f, 10.0f, 0.0f});
    // The object is taken from the body now, because the body itself must not be used once it has
    // been destroyed.
    GameObject& ball = body.GameObject();
    Object::Destroy(body);
    RunSteps(1);
    EXPECT_EQ(ball.GetComponent<Rigidbody>(), nullptr);
    // Recorded after the step that completes the removal, so movement during that step does not
    // count.
    const Vector3 settled = ball.Transform().Position();
    RunSteps(10);
    EXPECT_EQ(ball.Transform().Position(), settled);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.0f, 0.0f, 0.0f}, Vector3::Up()), hit));
    EXPECT_EQ(&hit.GameObject(), &ball);
}

TEST_F(RigidbodyTest, ARunRepeatsExactlyAfterAReset) {
    // A tumbling pile: many contacts, so that any difference in order would show.
    auto run = [] {
        MakeBox("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        std::vector<Transform*> crates;
        for (int i = 0; i < 8; ++i) {
            // Crate 4, for example, starts at (0.3, 5.4, 0.8), turned by 40 and 20 degrees, so the
            // crates meet at uneven angles.
            GameObject& crate = MakeBox("crate", {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0.2f * i});
            crate.Transform().SetEulerAngles({10.0f * i, 5.0f * i, 0.0f});
            crate.AddComponent<Rigidbody>();
            crates.push_back(&crate.Transform());
        }
        RunSteps(150);
        std::vector<Vector3> positions;
        for (const Transform* crate : crates) {
            positions.push_back(crate->Position());
        }
        // Only copies of the positions leave the lambda, so the comparison does not touch
        // transforms from before the reset.
        return positions;
    };
    const std::vector<Vector3> first = run();
    Runtime::Reset();
    const std::vector<Vector3> second = run();
    // Exact equality is intended: a tolerance would hide small differences in the order of
    // contacts.
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace Engine::Testing
