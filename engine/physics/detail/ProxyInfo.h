#pragma once
// What a Bullet collision object stands for, kept in its user pointer: a single collider (static,
// or a trigger riding on a body), or a body whose compound shape holds its solid colliders.
#include <btBulletDynamicsCommon.h>

namespace Engine {
class Collider;
}

namespace Engine::PhysicsDetail {

class BodyBinding;
class ColliderBinding;

struct ProxyInfo {
    ColliderBinding* collider = nullptr;
    BodyBinding* body = nullptr;
};

// The collider behind a proxy; childIndex is the compound child for a body's proxy.
Collider* ResolveCollider(const ProxyInfo& info, int childIndex);
// The proxy of a Bullet object, or null for objects that are not ours.
inline const ProxyInfo* ProxyOf(const btCollisionObject& object) {
    return static_cast<const ProxyInfo*>(object.getUserPointer());
}

}  // namespace Engine::PhysicsDetail
