#pragma once
// Lays out a row of copies of an object when it is created: copy i (1 to count) goes under the
// parent at the local position source world position + interval * i.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Vesk::Helper::World {

class LinearLoopSpawner : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _spawnObject;
    Engine::Ref<Engine::Transform> _parent;
    Engine::Vector3 _interval;
    int _count = 30;
};

}  // namespace Vesk::Helper::World
