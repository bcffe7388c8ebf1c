#pragma once
// Breaks an object apart on request: its own rigid body goes, the prize objects appear, the
// hidden objects go, and every rigid body left on the object is blown away from the explosion
// point. Without an explosion point the swap happens but the object never counts as destructed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vesk::Helper::World {

class DestructibleObject : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void Destruct();
    bool Destructed() const { return _destructed; }

    Engine::Event<> OnDestructed;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _hideObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _prizeObjects;
    float _explosionForce = 1.0f;
    float _explosionRadius = 2.0f;
    Engine::Ref<Engine::Transform> _explosionPoint;
    bool _destructed = false;
};

}  // namespace Vesk::Helper::World
