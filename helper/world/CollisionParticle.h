#pragma once
// Plays particle effects when an object with one of the tags (any object when none are given)
// enters its trigger, or collides with it when not in trigger mode; a one-time effect then
// switches its collider off.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Vesk::Helper::World {

class CollisionParticle : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void Touched(const Engine::GameObject& other);

    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    bool _oneTime = true;
    Engine::Ref<Engine::Collider> _collider;
    std::vector<std::string> _tags;
    bool _isTrigger = true;
};

}  // namespace Vesk::Helper::World
