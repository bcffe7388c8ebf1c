#pragma once
// Casts a ray from the main camera through the pointer every frame and reports where it hits one
// designated plane (up to 50 units away, on the named layer): on press, on release and while held
// (or, without the hold requirement, while hovering).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Vesk::Helper {

class MouseOnPlane : public Engine::Component {
public:
    static constexpr float MaxDistance = 50.0f;

    static void Describe(Engine::FieldTable& fields);

    void SetActive(bool active) { _activated = active; }

    Engine::Event<Engine::Vector3> OnMouseDown;
    Engine::Event<Engine::Vector3> OnMouseUp;
    Engine::Event<Engine::Vector3> OnMouseUpdate;

protected:
    void Update() override;

private:
    // The point where the pointer's ray first hits something on the plane's layer, when that is
    // the plane itself.
    bool PlaneHit(Engine::Vector3& point) const;

    // Only hits on exactly this object count.
    Engine::Ref<Engine::Transform> _planeTransform;
    bool _activated = true;
    bool _holdRequired = true;
    std::string _planeLayerName = "MousePlane";
};

}  // namespace Vesk::Helper
