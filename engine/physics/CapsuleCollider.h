#pragma once
// A capsule centred on Center() along one local axis (Direction: 0 = X, 1 = Y, 2 = Z). Height is
// end to end, caps included; a height below twice the radius makes it a sphere.
#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    // Throws Base::ArgumentOutOfRangeException outside 0..2.
    void SetDirection(int direction);

    ColliderGeometry Geometry() const override;
    static void Describe(FieldTable& table);

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace Engine
