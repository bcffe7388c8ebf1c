#pragma once
// The Bullet side of one registered character joint: a cone-twist constraint between the
// joint's own body and its connected body (or a fixed point in the world).
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace Engine {
class CharacterJoint;
}

namespace Engine::PhysicsDetail {

class BodyBinding;

class JointBinding {
public:
    JointBinding(CharacterJoint& owner, btDiscreteDynamicsWorld& world);
    ~JointBinding();
    JointBinding(const JointBinding&) = delete;
    JointBinding& operator=(const JointBinding&) = delete;

    CharacterJoint& Owner() const { return owner_; }
    bool Uses(const BodyBinding& body) const { return own_ == &body || connected_ == &body; }
    void MarkChanged() { changed_ = true; }
    // Removes the constraint; it is made again at the next Synchronize.
    void Release();

    // Makes the constraint when the joint or its bodies changed and both bodies are simulated.
    void Synchronize();
    // After a step: pulls a stretched joint's own body back onto the anchor.
    void Project();

private:
    CharacterJoint& owner_;
    btDiscreteDynamicsWorld& world_;
    std::unique_ptr<btConeTwistConstraint> constraint_;
    BodyBinding* own_ = nullptr;
    BodyBinding* connected_ = nullptr;
    bool changed_ = true;
};

}  // namespace Engine::PhysicsDetail
