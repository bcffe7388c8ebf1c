/*
 * Checks that a push on a bullet becomes speed through its rigidbody and that a hit reaches the
 * listeners of its collision event. Both tests share one bullet of mass 2 without gravity, so its
 * motion follows from the push alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/BulletBase.h"

namespace GameTesting {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class BulletBaseTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Engine::Physics::SetGravity(Vector3::Zero());
        GameObject& object = GameObject::Create("Bullet");
        object.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
        body_ = &object.AddComponent<Engine::Rigidbody>();
        body_->SetMass(2.0f);
        bullet_ = &object.AddComponent<BulletBase>();
    }

    Engine::Rigidbody* body_ = nullptr;
    BulletBase* bullet_ = nullptr;
};

TEST_F(BulletBaseTest, ThePushIsAnImpulseSoTheSpeedDependsOnTheMass) {
    // An impulse of 10 on a mass of 2 gives a speed of 5. It is read without running a frame, so
    // the push has to act at once.
    bullet_->ApplyForce({0.0f, 0.0f, 10.0f});
    EXPECT_EQ(body_->Velocity(), Vector3(0.0f, 0.0f, 5.0f));
}

TEST_F(BulletBaseTest, EachCollisionIsRaisedWithTheBulletAndTheCollision) {
    GameObject& wall = GameObject::Create("Wall");
    wall.Transform().SetPosition({0.0f, 0.0f, 3.0f});
    wall.AddComponent<Engine::BoxCollider>().SetSize({10.0f, 10.0f, 1.0f});
    std::vector<std::string> hits;
    bullet_->OnCollideEnter.Add([&](BulletBase& bullet, const Engine::Collision& collision) {
        hits.push_back(bullet.Name() + " hit " + collision.GameObject().Name());
    });
    RunFrames(1);
    // The speed is 20 / 2 = 10. The wall's near face is at z 2.5 and the bullet's radius is 0.25,
    // so they touch after 2.25 units, about 0.23 s, well within the second.
    bullet_->ApplyForce({0.0f, 0.0f, 20.0f});
    RunSeconds(1.0);
    // One entry is expected for the whole second, so staying near or against the wall after the
    // hit must not raise the event again.
    EXPECT_EQ(hits, std::vector<std::string>{"Bullet hit Wall"});
}

}  // namespace
}  // namespace GameTesting
