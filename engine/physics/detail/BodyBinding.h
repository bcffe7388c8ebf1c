#pragma once
// The Bullet side of one registered rigid body: a btRigidBody whose compound shape holds the
// body's solid colliders (an empty shape when it has none, so that only its triggers touch).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/detail/ProxyInfo.h"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Engine::PhysicsDetail {

class ColliderBinding;

class BodyBinding {
public:
    BodyBinding(Rigidbody& owner, btDiscreteDynamicsWorld& world);
    ~BodyBinding();
    BodyBinding(const BodyBinding&) = delete;
    BodyBinding& operator=(const BodyBinding&) = delete;

    // The binding of a registered body, or null.
    static BodyBinding* Of(const Rigidbody& body);

    Rigidbody& Owner() const { return owner_; }
    btRigidBody& Body() { return *body_; }
    const btRigidBody& Body() const { return *body_; }
    bool IsDynamic() const;
    bool HasSolids() const { return !solids_.empty(); }
    // The solid collider of a compound child, or null.
    Collider* SolidAt(int childIndex) const;

    void AddSolid(ColliderBinding& collider);
    void RemoveSolid(ColliderBinding& collider);
    // A solid's shape was rebuilt.
    void MarkShapeChanged() { shapeChanged_ = true; }
    void MarkSettingsChanged() { settingsChanged_ = true; }

    // Before a step or a query: settings, shape, and poses moved by game code.
    void Synchronize();
    // After a step: the simulated pose of a dynamic body goes to its transform.
    void WriteBack();

private:
    void Rebuild();
    void PushPose();
    btTransform TransformPose() const;
    btTransform ChildPose(const ColliderBinding& collider) const;
    void UpdateChildPoses();

    Rigidbody& owner_;
    Transform& transform_;
    btDiscreteDynamicsWorld& world_;
    ProxyInfo info_;
    btEmptyShape emptyShape_;
    btCompoundShape compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<ColliderBinding*> solids_;
    bool shapeChanged_ = true;
    bool settingsChanged_ = true;
    std::uint64_t seenChange_ = ~std::uint64_t{0};
};

}  // namespace Engine::PhysicsDetail
