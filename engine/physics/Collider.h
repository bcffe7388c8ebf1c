#pragma once
// The base of box, sphere and capsule colliders. A collider takes part in physics while it is
// enabled on an active object. It moves with the nearest rigid body on its object or an ancestor
// (its attached body); without one it is static, and game code may still move it. A trigger
// collider is passed through, and reports overlaps instead of colliding.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/ColliderGeometry.h"

namespace Engine {

class Rigidbody;

namespace PhysicsDetail {
class ColliderBinding;
}

class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    // Offset of the shape from the object's origin, in local units.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);

    // The body that moves this collider, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;

    // The shape with the current field values.
    virtual ColliderGeometry Geometry() const = 0;

    static void Describe(FieldTable& table);

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;
    // Call after changing a field of the shape: the physics rebuilds it before its next use.
    void GeometryChanged();

private:
    bool isTrigger_ = false;
    Vector3 center_;
    PhysicsDetail::ColliderBinding* binding_ = nullptr;

    friend class PhysicsDetail::ColliderBinding;
};

}  // namespace Engine
