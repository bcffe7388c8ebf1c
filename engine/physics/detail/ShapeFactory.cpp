/*
 * Builds a sphere, capsule or box with the object's scale folded into its dimensions. Signs are
 * dropped first, so a mirrored object gets the same shape as an unmirrored one.
 */
#include "engine/physics/detail/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletMath.h"

namespace Engine::PhysicsDetail {

namespace {

// Bullet needs a little extent to build a shape; flat or zero-size colliders get this much.
constexpr float MinimumExtent = 1e-4f;

Vector3 Magnitudes(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float AtLeastMinimum(float value) { return std::max(value, MinimumExtent); }

std::unique_ptr<btConvexShape> MakeCapsule(const ColliderGeometry& geometry, Vector3 scale) {
    const int axis = std::clamp(geometry.direction, 0, 2);
    const float axisScale = scale[axis];
    // The cross-section stays round, so the larger scale of the two side axes sets the radius. For
    // axis 1 these are (1 + 1) % 3 = 2 and (1 + 2) % 3 = 0.
    const float sideScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = AtLeastMinimum(std::fabs(geometry.radius) * sideScale);
    const float height = std::fabs(geometry.height) * axisScale;
    // Bullet wants the length between the cap centres, not the full height: height 2 with radius
    // 0.5 gives 1. A height below the diameter gives 0, a plain ball.
    const btScalar cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const ColliderGeometry& geometry, Vector3 scale) {
    const Vector3 magnitudes = Magnitudes(scale);
    switch (geometry.shape) {
        case ColliderShape::Sphere: {
            const float largest = std::max({magnitudes.x, magnitudes.y, magnitudes.z});
            return std::make_unique<btSphereShape>(AtLeastMinimum(std::fabs(geometry.radius) * largest));
        }
        case ColliderShape::Capsule: return MakeCapsule(geometry, magnitudes);
        case ColliderShape::Box: break;
    }
    // btBoxShape takes half extents: size 2 at scale 3 gives 3.
    const Vector3 half = Vector3::Scale(Magnitudes(geometry.size), magnitudes) * 0.5f;
    return std::make_unique<btBoxShape>(
        btVector3(AtLeastMinimum(half.x), AtLeastMinimum(half.y), AtLeastMinimum(half.z)));
}

}  // namespace Engine::PhysicsDetail
