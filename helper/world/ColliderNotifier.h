#pragma once
// Reports trigger entries (or, when not in trigger mode, collisions) with objects whose tag is
// one of the required tags (any object when none are required).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"

namespace Vesk::Helper::World {

class ColliderNotifier : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // The object that was hit.
    Engine::Event<Engine::GameObject&> OnCollided;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void Report(Engine::GameObject& other);

    bool _isTrigger = false;
    std::vector<std::string> _requiredTags;
};

}  // namespace Vesk::Helper::World
