#pragma once
// Bullet ray callback keeping the closest hit on a collider whose object is on a layer of the
// mask; triggers count like solid colliders.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Layers.h"

namespace Engine {
class Collider;
}

namespace Engine::PhysicsDetail {

class ClosestRayHit final : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestRayHit(LayerMask mask) : mask_(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Collider* HitCollider() const { return collider_; }
    const btVector3& HitNormal() const { return normal_; }

private:
    LayerMask mask_;
    Collider* collider_ = nullptr;
    btVector3 normal_{0.0f, 0.0f, 0.0f};
};

}  // namespace Engine::PhysicsDetail
