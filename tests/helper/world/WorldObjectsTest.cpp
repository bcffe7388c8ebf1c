/*
 * Checks objects that change or build parts of a scene: a crate that breaks into pieces, a spawner
 * that lays out copies in a row, and a rope made of jointed nodes. Each test loads its scene from
 * JSON text, finds objects by name and looks at their components, positions and velocities, partly
 * after letting physics run. The crate tests share a fixture that also counts the destruction
 * events; the other two use the common base fixture directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "../HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "helper/world/DestructibleObject.h"

namespace Vesk::Helper::Testing {
namespace {

// Returns the first object with that name, or null. Many callers dereference the result at once,
// so a name missing from the scene text crashes the test instead of failing a check.
Engine::GameObject* NamedWorldObject(const std::vector<Engine::GameObject*>& objects, const std::string& name) {
    for (Engine::GameObject* object : objects) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

// A crate whose whole shell is hidden and whose two pieces appear, without gravity so that only
// the explosion moves them; the explosion point (when set) sits at the crate's centre.
class DestructibleObjectTest : public HelperTest {
protected:
    void MakeCrate(bool withExplosionPoint) {
        // The pieces start inactive, half a unit to either side of the centre and well within the
        // radius of 3, so the blast has to push them in opposite directions. The last argument is
        // inserted as it is, either a reference to the centre or a JSON null.
        objects_ = LoadSceneText(fmt::format(R"({{"objects": [
            {{"id": "crate", "name": "crate", "components": [
                {{"type": "Rigidbody", "fields": {{"useGravity": false}}}},
                {{"type": "DestructibleObject", "fields": {{"_hideObjects": [{{"ref": "shell"}}],
                  "_prizeObjects": [{{"ref": "pieces"}}], "_explosionForce": 500, "_explosionRadius": 3,
                  "_explosionPoint": {}}}}}]}},
            {{"id": "shell", "name": "shell", "parent": "crate",
              "components": [{{"type": "BoxCollider"}}]}},
            {{"id": "centre", "name": "centre", "parent": "crate"}},
            {{"id": "pieces", "name": "pieces", "parent": "crate", "active": false}},
            {{"id": "left", "name": "left", "parent": "pieces", "position": [-0.5, 0, 0], "components": [
                {{"type": "BoxCollider", "fields": {{"size": [0.4, 0.4, 0.4]}}}},
                {{"type": "Rigidbody", "fields": {{"useGravity": false}}}}]}},
            {{"id": "right", "name": "right", "parent": "pieces", "position": [0.5, 0, 0], "components": [
                {{"type": "BoxCollider", "fields": {{"size": [0.4, 0.4, 0.4]}}}},
                {{"type": "Rigidbody", "fields": {{"useGravity": false}}}}]}}
        ]}})",
                                             withExplosionPoint ? R"({"ref": "centre"})" : "null"));
        crate_ = NamedWorldObject(objects_, "crate")->GetComponent<World::DestructibleObject>();
        // Subscribed before any call to Destruct, so the count covers all of them.
        crate_->OnDestructed.Add([this] { ++destructed_; });
        // One frame runs before the test begins, with the crate still whole.
        Engine::Runtime::Step();
    }
    // For names whose object has a Rigidbody, here "left", "right" and "crate"; for others it
    // would dereference null.
    Engine::Rigidbody& Piece(const std::string& name) const {
        return *NamedWorldObject(objects_, name)->GetComponent<Engine::Rigidbody>();
    }

    std::vector<Engine::GameObject*> objects_;
    World::DestructibleObject* crate_ = nullptr;
    int destructed_ = 0;
};

TEST_F(DestructibleObjectTest, DestructSwapsTheObjectsBlowsThePiecesApartOnceAndDropsTheOwnBody) {
    MakeCrate(true);
    crate_->Destruct();
    // The flag, the event and the swap are all checked before another frame runs, so they have to
    // happen within the call itself.
    EXPECT_TRUE(crate_->Destructed());
    EXPECT_EQ(destructed_, 1);
    EXPECT_FALSE(NamedWorldObject(objects_, "shell")->ActiveSelf());
    EXPECT_TRUE(NamedWorldObject(objects_, "pieces")->ActiveSelf());
    // The removal of the crate's own body and the speed of the pieces are checked after physics
    // has had frames to run.
    Engine::Runtime::RunFrames(3);
    EXPECT_EQ(crate_->GetComponent<Engine::Rigidbody>(), nullptr);
    const Engine::Vector3 leftVelocity = Piece("left").Velocity();
    EXPECT_LT(leftVelocity.x, -1.0f);
    EXPECT_GT(Piece("right").Velocity().x, 1.0f);

    crate_->Destruct();
    Engine::Runtime::RunFrames(3);
    EXPECT_EQ(destructed_, 1);
    // Without gravity or contact the speed stays as the first blast left it, so an equal value
    // after three more frames shows that the second call added no force.
    EXPECT_FLOAT_EQ(Piece("left").Velocity().x, leftVelocity.x) << "no second explosion";
}

TEST_F(DestructibleObjectTest, WithoutAnExplosionPointItSwapsButNeverCountsAsDestructed) {
    MakeCrate(false);
    crate_->Destruct();
    // The second call must leave the swap in place and still not raise the event.
    crate_->Destruct();
    Engine::Runtime::RunFrames(3);
    EXPECT_FALSE(crate_->Destructed());
    EXPECT_EQ(destructed_, 0);
    EXPECT_FALSE(NamedWorldObject(objects_, "shell")->ActiveSelf());
    EXPECT_TRUE(NamedWorldObject(objects_, "pieces")->ActiveSelf());
    // Gravity is off, so a piece that was not pushed has a velocity of exactly zero.
    EXPECT_EQ(Piece("left").Velocity(), Engine::Vector3::Zero()) << "no explosion";
}

TEST_F(HelperTest, LinearLoopSpawnerLaysOutTheRowFromTheSourcesWorldPosition) {
    struct Case {
        const char* name;
        int count;
        const char* parentPosition;
        std::vector<Engine::Vector3> worldPositions;
    };
    // Copy i, counted from 1, lies at the source position plus i intervals: z is 2 + 5 = 7, then
    // 12 and 17. The source's world position is used as the copy's position inside the parent, so
    // a parent at x = 10 moves x from 1 to 11.
    for (const Case& c : {
             Case{"three copies, one interval apart from the source",
                  3,
                  "[0, 0, 0]",
                  {{1, 0, 7}, {1, 0, 12}, {1, 0, 17}}},
             Case{"none for a count of 0", 0, "[0, 0, 0]", {}},
             Case{"a parent off the origin shifts the row", 2, "[10, 0, 0]", {{11, 0, 7}, {11, 0, 12}}},
         }) {
        // Clears the previous case's objects, which use the same ids and names.
        Engine::Runtime::Reset();
        const std::vector<Engine::GameObject*> objects = LoadSceneText(fmt::format(R"({{"objects": [
            {{"id": "source", "name": "Pillar", "position": [1, 0, 2]}},
            {{"id": "row", "name": "row", "position": {}}},
            {{"id": "spawner", "components": [{{"type": "LinearLoopSpawner", "fields": {{"_spawnObject": {{"ref": "source"}},
              "_parent": {{"ref": "row"}}, "_interval": [0, 0, 5], "_count": {}}}}}]}}
        ]}})",
                                                                                   c.parentPosition, c.count));
        const Engine::Transform& row = NamedWorldObject(objects, "row")->Transform();
        std::vector<Engine::Vector3> positions;
        // The copies are read as children of the row, in child order, so their order is checked
        // along with their places.
        for (const Engine::Transform* child : row.Children()) {
            EXPECT_EQ(child->GameObject().Name(), "Pillar(Clone)");
            positions.push_back(child->Position());
        }
        EXPECT_EQ(positions, c.worldPositions) << c.name;
        // The source itself must stay where it was and is not part of the row.
        EXPECT_EQ(NamedWorldObject(objects, "Pillar")->Transform().Position(), (Engine::Vector3{1, 0, 2})) << c.name;
    }
}

TEST_F(HelperTest, BermudaRopeHangsFiveNodesFromItsHead) {
    // Each node is the child of the one before and lies 0.5 to its side, so the rope starts out
    // level and is 4 * 0.5 = 2 units long. The extra object below the tail shows where the chain
    // has to end.
    const std::vector<Engine::GameObject*> objects = LoadSceneText(R"({"objects": [
        {"id": "head", "name": "head", "position": [0, 5, 0]},
        {"id": "n1", "name": "n1", "parent": "head", "position": [0.5, 0, 0]},
        {"id": "n2", "name": "n2", "parent": "n1", "position": [0.5, 0, 0]},
        {"id": "n3", "name": "n3", "parent": "n2", "position": [0.5, 0, 0]},
        {"id": "tail", "name": "tail", "parent": "n3", "position": [0.5, 0, 0]},
        {"id": "look", "name": "look", "parent": "tail", "position": [0, -0.2, 0]},
        {"id": "rope", "components": [{"type": "BermudaRope",
          "fields": {"_headNode": {"ref": "head"}, "_tailNode": {"ref": "tail"}}}]}
    ]})");
    const char* chain[] = {"head", "n1", "n2", "n3", "tail"};
    for (int i = 0; i < 5; ++i) {
        const Engine::GameObject& node = *NamedWorldObject(objects, chain[i]);
        const auto* body = node.GetComponent<Engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << chain[i];
        EXPECT_FLOAT_EQ(body->Mass(), 0.1f);
        EXPECT_FLOAT_EQ(body->Drag(), 0.2f);
        EXPECT_FLOAT_EQ(body->AngularDrag(), 0.2f);
        EXPECT_FLOAT_EQ(node.GetComponent<Engine::SphereCollider>()->Radius(), 0.1f);
        const auto* joint = node.GetComponent<Engine::CharacterJoint>();
        // The head is kinematic and has no joint, so it holds the rope in place. The other nodes
        // are joined to the node before them, which makes the chain.
        if (i == 0) {
            EXPECT_TRUE(body->IsKinematic());
            EXPECT_FALSE(body->UseGravity());
            EXPECT_EQ(joint, nullptr);
        } else {
            ASSERT_NE(joint, nullptr) << chain[i];
            EXPECT_EQ(joint->ConnectedBody(),
                      NamedWorldObject(objects, chain[i - 1])->GetComponent<Engine::Rigidbody>())
                << chain[i];
            EXPECT_TRUE(joint->EnableCollision());
            EXPECT_TRUE(joint->EnableProjection());
        }
    }
    // Although it is a child of the tail, it must get no body, as the set-up has to stop at the
    // tail node.
    EXPECT_EQ(NamedWorldObject(objects, "look")->GetComponent<Engine::Rigidbody>(), nullptr) << "past the tail";

    Engine::Runtime::RunSeconds(3.0);
    // An exact comparison is possible because a kinematic body is not moved by gravity or by the
    // pull of the joints.
    EXPECT_EQ(NamedWorldObject(objects, "head")->Transform().Position(), (Engine::Vector3{0, 5, 0}));
    const Engine::Vector3 tail = NamedWorldObject(objects, "tail")->Transform().Position();
    // Hanging straight down, the tail would be at 5 - 2 = 3. The limits leave room for swinging
    // and for a slight stretch of the joints, up to 2.2 units from the head.
    EXPECT_LT(tail.y, 4.0f) << "the rope has swung down";
    EXPECT_GT(tail.y, 2.8f) << "and hangs from its head";
    EXPECT_LT(Engine::Vector3::Distance(tail, {0, 5, 0}), 2.2f);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
