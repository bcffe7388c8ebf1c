/*
 * Values pass straight through component by component, so a quaternion that is not normalised
 * stays that way on the other side.
 */
#pragma once
// Conversions between the engine's math types and Bullet's (single precision, same axes).
#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::PhysicsDetail {

inline btVector3 ToBullet(Vector3 v) { return {btScalar(v.x), btScalar(v.y), btScalar(v.z)}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {btScalar(q.x), btScalar(q.y), btScalar(q.z), btScalar(q.w)}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// The arguments come position first, while btTransform takes the rotation first, hence the swap.
inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace Engine::PhysicsDetail
