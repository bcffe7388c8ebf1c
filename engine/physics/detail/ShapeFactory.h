#pragma once
// Bullet shapes for collider geometry at a given object scale, centred on the origin.
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/ColliderGeometry.h"

namespace Engine::PhysicsDetail {

std::unique_ptr<btConvexShape> MakeShape(const ColliderGeometry& geometry, Vector3 scale);

}  // namespace Engine::PhysicsDetail
