/*
 * Instantiates all copies at once in Awake, spacing them evenly along _interval.
 */
#include "helper/world/LinearLoopSpawner.h"

namespace Vesk::Helper::World {

void LinearLoopSpawner::Describe(Engine::FieldTable& fields) {
    fields.Add("_spawnObject", &LinearLoopSpawner::_spawnObject)
        .Add("_parent", &LinearLoopSpawner::_parent)
        .Add("_interval", &LinearLoopSpawner::_interval)
        .Add("_count", &LinearLoopSpawner::_count);
}

void LinearLoopSpawner::Awake() {
    const Engine::Vector3 origin = _spawnObject->Transform().Position();
    // Counting from 1 leaves the origin itself free: with origin x = 1 and interval x = 2 the
    // copies stand at 3, 5, 7.
    for (int i = 1; i <= _count; ++i) {
        Engine::GameObject& copy = Instantiate(*_spawnObject, *_parent);
        copy.Transform().SetLocalPosition(origin + _interval * static_cast<float>(i));
    }
}

}  // namespace Vesk::Helper::World
