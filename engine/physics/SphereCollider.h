#pragma once
// A sphere centred on Center(). Its radius scales with the largest axis of its object's scale.
#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderGeometry Geometry() const override;
    static void Describe(FieldTable& table);

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
