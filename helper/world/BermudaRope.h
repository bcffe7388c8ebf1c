#pragma once
// Turns a chain of nested transforms into a rope when it is created: from the tail up to the
// head, every node gets a light rigid body with a small sphere collider and hangs from its parent
// by a character joint; the head is the kinematic anchor. Each node's next node toward the tail
// must be its first child.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vesk::Helper::World {

class BermudaRope : public Engine::Component {
public:
    static constexpr float NodeRadius = 0.1f;
    static constexpr float NodeMass = 0.1f;
    static constexpr float NodeDrag = 0.2f;

    static void Describe(Engine::FieldTable& fields);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> _headNode;
    Engine::Ref<Engine::Transform> _tailNode;
};

}  // namespace Vesk::Helper::World
