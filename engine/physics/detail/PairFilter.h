#pragma once
// Which proxies Bullet may pair at all: at least one of the two rides on a body, never two parts
// of the same body, and never a body without solid colliders (its triggers pair instead).
#include <btBulletDynamicsCommon.h>

namespace Engine::PhysicsDetail {

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace Engine::PhysicsDetail
