/*
 * Tests joints between bodies by letting the simulation run and then measuring distances between
 * objects. Most tests use a chain of light links hung from a kinematic head, which moves only when
 * the test moves it. The others cover a joint with no connected body, and whether two jointed
 * bodies may collide. Each pass of a loop destroys what it built, because all passes share one
 * world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/CharacterJoint.h"

namespace Engine::Testing {
namespace {

using CharacterJointTest = PhysicsTest;

// Five links spaced 0.5 apart below a kinematic head, each jointed to the one above it.
std::vector<Rigidbody*> MakeChain(bool projection) {
    std::vector<Rigidbody*> links;
    GameObject& head = MakeSphere("head", {0.0f, 10.0f, 0.0f}, 0.1f, false);
    links.push_back(&AddKinematicBody(head));
    for (int i = 1; i <= 5; ++i) {
        GameObject& link = MakeSphere("link" + std::to_string(i), {0.0f, 10.0f - 0.5f * i, 0.0f}, 0.1f, false);
        // Every link becomes a child of the link above it, so the whole chain sits below the head
        // in the transform hierarchy.
        link.Transform().SetParent(&links.back()->Transform());
        auto& body = link.AddComponent<Rigidbody>();
        body.SetMass(0.1f);
        body.SetDrag(0.2f);
        body.SetAngularDrag(0.2f);
        auto& joint = link.AddComponent<CharacterJoint>();
        // The new body is added to the list only at the end of the pass, so the last entry here is
        // still the link above.
        joint.SetConnectedBody(links.back());
        joint.SetEnableCollision(true);
        joint.SetEnableProjection(projection);
        links.push_back(&body);
    }
    return links;
}

TEST_F(CharacterJointTest, ChainOfFiveHangsFromAKinematicHead) {
    for (bool projection : {false, true}) {
        const std::vector<Rigidbody*> links = MakeChain(projection);
        // A sideways kick, then time to swing and settle.
        links.back()->AddForce({2.0f, 0.0f, 0.0f}, ForceMode::Impulse);
        RunSteps(250);
        // Exact equality holds because neither gravity nor the pull of the links moves a kinematic
        // body.
        EXPECT_EQ(links[0]->Transform().Position(), Vector3(0.0f, 10.0f, 0.0f));
        // Starts at 1 because the head has no link above it.
        for (std::size_t i = 1; i < links.size(); ++i) {
            const Vector3 above = links[i - 1]->Transform().Position();
            const Vector3 here = links[i]->Transform().Position();
            EXPECT_NEAR(Vector3::Distance(above, here), 0.5f, 0.05f) << "link " << i << " projection " << projection;
            EXPECT_LT(here.y, above.y) << "link " << i << " hangs below its parent";
        }
        // Only the head is destroyed by name; the links hang below it in the hierarchy. The next
        // pass builds its chain in the same place.
        Object::DestroyImmediate(links[0]->GameObject());
    }
}

TEST_F(CharacterJointTest, MovingTheHeadDragsTheChainAlong) {
    const std::vector<Rigidbody*> links = MakeChain(true);
    RunSteps(10);
    // The jump of 3 units is longer than the whole chain, 5 * 0.5 = 2.5, so the links cannot reach
    // the new place without being pulled along.
    links[0]->Transform().SetPosition({3.0f, 10.0f, 0.0f});
    RunSteps(300);
    // Still swinging, but around the head's new place and all in one piece.
    for (std::size_t i = 1; i < links.size(); ++i) {
        const Vector3 here = links[i]->Transform().Position();
        EXPECT_NEAR(here.x, 3.0f, 0.5f) << "link " << i;
        EXPECT_NEAR(Vector3::Distance(links[i - 1]->Transform().Position(), here), 0.5f, 0.05f) << "link " << i;
    }
}

TEST_F(CharacterJointTest, WithoutConnectedBodyTheJointHoldsToTheWorld) {
    GameObject& bob = MakeSphere("bob", {0.0f, 5.0f, 0.0f}, 0.2f, false);
    bob.AddComponent<Rigidbody>();
    // No connected body is set, so the joint holds to a fixed point in the world. The anchor lies
    // 1 above the centre at y = 5, which puts that point at (0, 6, 0).
    bob.AddComponent<CharacterJoint>().SetAnchor({0.0f, 1.0f, 0.0f});
    RunSteps(100);
    EXPECT_NEAR(Vector3::Distance(bob.Transform().Position(), {0.0f, 6.0f, 0.0f}), 1.0f, 0.05f);
}

TEST_F(CharacterJointTest, ProjectionKeepsAStretchedChainTogether) {
    // A heavy weight yanked down at the end of light links stretches the joints in one step.
    for (bool projection : {false, true}) {
        const std::vector<Rigidbody*> links = MakeChain(projection);
        // This makes the last link a thousand times heavier than the 0.1 of its neighbours.
        links.back()->SetMass(100.0f);
        RunSteps(1);
        // A velocity change ignores mass, so the heavy link gets the full speed of 50 at once.
        links.back()->AddForce({0.0f, -50.0f, 0.0f}, ForceMode::VelocityChange);
        RunSteps(1);
        // Keeps the largest stretch beyond the 0.5 spacing. Starting from 0 means that joints
        // pressed together do not count.
        float worst = 0.0f;
        for (std::size_t i = 1; i < links.size(); ++i) {
            const float length =
                Vector3::Distance(links[i - 1]->Transform().Position(), links[i]->Transform().Position());
            worst = std::max(worst, length - 0.5f);
        }
        // With projection no joint may be stretched by more than 0.1, plus a little for rounding.
        // The pass without it must exceed that limit, otherwise the first check would prove
        // nothing.
        if (projection) {
            EXPECT_LE(worst, 0.1f + 1e-3f);
        } else {
            EXPECT_GT(worst, 0.1f) << "the pull must be strong enough to need projection";
        }
        Object::DestroyImmediate(links[0]->GameObject());
    }
}

TEST_F(CharacterJointTest, ConnectedBodiesCollideOnlyWhenAllowed) {
    for (bool enableCollision : {false, true}) {
        // The log is shared by all recorders and outlives the objects, so entries from the
        // previous pass must be cleared.
        ContactLog::Entries().clear();
        GameObject& anchor = MakeSphere("anchor", {0.0f, 0.0f, 0.0f}, 0.5f, false);
        AddKinematicBody(anchor);
        // Two radii of 0.5 with centres 0.6 apart overlap by 0.4, so a contact is due at once
        // unless the joint suppresses it.
        GameObject& bob = MakeSphere("bob", {0.6f, 0.0f, 0.0f}, 0.5f, false);
        bob.AddComponent<Rigidbody>().SetUseGravity(false);
        bob.AddComponent<ContactLog>();
        auto& joint = bob.AddComponent<CharacterJoint>();
        joint.SetConnectedBody(anchor.GetComponent<Rigidbody>());
        joint.SetEnableCollision(enableCollision);
        RunSteps(3);
        // Only one of the two objects carries a recorder, so a contact gives one entry, and it is
        // not repeated in the later steps.
        EXPECT_EQ(ContactLog::Entries().size(), enableCollision ? 1u : 0u) << "collision " << enableCollision;
        Object::DestroyImmediate(anchor);
        Object::DestroyImmediate(bob);
    }
}

}  // namespace
}  // namespace Engine::Testing
