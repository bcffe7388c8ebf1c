/*
 * Maps a Bullet object back to its collider: the proxy's own collider wins, otherwise its body
 * looks up the compound child; an empty proxy gives null.
 */
#include "engine/physics/detail/ProxyInfo.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BodyBinding.h"
#include "engine/physics/detail/ColliderBinding.h"

namespace Engine::PhysicsDetail {

Collider* ResolveCollider(const ProxyInfo& info, int childIndex) {
    if (info.collider != nullptr) {
        return &info.collider->Owner();
    }
    return info.body != nullptr ? info.body->SolidAt(childIndex) : nullptr;
}

}  // namespace Engine::PhysicsDetail
