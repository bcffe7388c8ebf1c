/*
 * Forwards ray casts and gravity to the scene of the current physics world. The ray cast overloads
 * all end in the first one; the scene is fetched anew on each call, because a world reset can
 * replace it.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace Engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return PhysicsWorld::Instance().Scene().Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    RaycastHit unused;
    return Raycast(ray, unused, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

Vector3 Physics::Gravity() { return PhysicsWorld::Instance().Scene().Gravity(); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Instance().Scene().SetGravity(gravity); }

}  // namespace Engine
