/*
 * Decides from the ProxyInfo behind two broadphase proxies whether Bullet goes on to test their
 * shapes; a refused pair yields no contacts.
 */
#include "engine/physics/detail/PairFilter.h"

#include "engine/physics/detail/BodyBinding.h"
#include "engine/physics/detail/ProxyInfo.h"

namespace Engine::PhysicsDetail {

namespace {

const ProxyInfo* InfoOf(const btBroadphaseProxy& proxy) {
    return ProxyOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

// A body's own proxy stands for its solid colliders; without any it touches nothing.
bool Touches(const ProxyInfo& info) { return info.collider != nullptr || info.body->HasSolids(); }

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const ProxyInfo* a = InfoOf(*proxy0);
    const ProxyInfo* b = InfoOf(*proxy1);
    if (a == nullptr || b == nullptr || !Touches(*a) || !Touches(*b)) {
        return false;
    }
    if (a->body == nullptr && b->body == nullptr) {
        return false;
    }
    // Equal bodies mean a trigger and the body carrying it. A static collider has a null body
    // here, which differs from the other side's, so that pair passes.
    return a->body != b->body;
}

}  // namespace Engine::PhysicsDetail
