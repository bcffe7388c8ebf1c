#pragma once
// Queries against the physics scene and its global settings. Colliders moved by game code since
// the last physics step are brought up to date before a query.
#include <limits>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Physics {
public:
    Physics() = delete;

    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The closest collider (trigger or solid, enabled, on a layer of layerMask) that the ray
    // enters within maxDistance; fills hit and returns true, or returns false and leaves hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask layerMask = Layers::DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        LayerMask layerMask = Layers::DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask layerMask = Layers::DefaultRaycastLayers);

    // World gravity: (0, -9.81, 0) at start and after Runtime::Reset.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
};

}  // namespace Engine
