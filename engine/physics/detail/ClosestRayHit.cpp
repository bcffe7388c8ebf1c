/*
 * Narrows a Bullet ray test to one collider. Objects without proxy info are dropped before their
 * shapes are tested; a reported hit is then resolved to a collider and kept unless something
 * nearer was already found.
 */
#include "engine/physics/detail/ClosestRayHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/ProxyInfo.h"

namespace Engine::PhysicsDetail {

bool ClosestRayHit::needsCollision(btBroadphaseProxy* proxy) const {
    return ProxyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)) != nullptr;
}

btScalar ClosestRayHit::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const ProxyInfo* info = ProxyOf(*result.m_collisionObject);
    // For a compound (a body's solid colliders) Bullet reports the child in the triangle index.
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = info != nullptr ? ResolveCollider(*info, child) : nullptr;
    // Returning the unchanged fraction leaves the ray's reach as it was, so a collider on a
    // masked-out layer does not hide one behind it.
    if (collider == nullptr || !Layers::Contains(mask_, collider->GameObject().Layer()) ||
        result.m_hitFraction > m_closestHitFraction) {
        return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider_ = collider;
    // Only the rotation is applied, as a normal has no position.
    normal_ = normalInWorldSpace ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
}

}  // namespace Engine::PhysicsDetail
