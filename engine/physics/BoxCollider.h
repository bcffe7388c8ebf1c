#pragma once
// A box centred on Center() with edge lengths Size(), turned with its object.
#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size_; }
    // Negative lengths count as their magnitude.
    void SetSize(Vector3 size);

    ColliderGeometry Geometry() const override;
    static void Describe(FieldTable& table);

private:
    Vector3 size_ = Vector3::One();
};

}  // namespace Engine
