#pragma once
// Reports where the pointer's ray hits one designated plane: touch-down, touch-update and
// touch-up events with the world hit point, tested against the named physics layers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Vesk::Helper::World {

class TouchPlane : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    Engine::Event<Engine::Vector3> OnTouchDown;
    Engine::Event<Engine::Vector3> OnTouchUpdate;
    Engine::Event<Engine::Vector3> OnTouchUp;

protected:
    void Update() override;

private:
    // Only hits on exactly this object count.
    Engine::Ref<Engine::Transform> _planeTransform;
    bool _activated = true;
    // Nothing is reported in a frame in which the pointer is not held.
    bool _holdRequired = true;
    // Names of the layers the ray is tested against.
    std::vector<std::string> _layers;
};

}  // namespace Vesk::Helper::World
