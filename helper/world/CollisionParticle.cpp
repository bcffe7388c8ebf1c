/*
 * Starts a set of particle effects on a matching contact. Both physics callbacks lead to Touched,
 * with the mode flag deciding which one counts.
 */
#include "helper/world/CollisionParticle.h"

#include <algorithm>

#include "engine/physics/Collision.h"

namespace Vesk::Helper::World {

void CollisionParticle::Describe(Engine::FieldTable& fields) {
    fields.Add("_particles", &CollisionParticle::_particles)
        .Add("_oneTime", &CollisionParticle::_oneTime)
        .Add("_collider", &CollisionParticle::_collider)
        .Add("_tags", &CollisionParticle::_tags)
        .Add("_isTrigger", &CollisionParticle::_isTrigger);
}

void CollisionParticle::OnTriggerEnter(Engine::Collider& other) {
    if (_isTrigger) {
        Touched(other.GameObject());
    }
}

void CollisionParticle::OnCollisionEnter(const Engine::Collision& collision) {
    if (!_isTrigger) {
        Touched(collision.GameObject());
    }
}

void CollisionParticle::Touched(const Engine::GameObject& other) {
    if (!_tags.empty() && std::find(_tags.begin(), _tags.end(), other.Tag()) == _tags.end()) {
        return;
    }
    // Every entry of the list must be set, as each is dereferenced.
    for (const Engine::Ref<Engine::ParticleSystem>& particles : _particles) {
        particles->Play();
    }
    // Turning the collider off is what makes the effect one-time; no flag records that it played,
    // and nothing in this class turns the collider on again.
    if (_oneTime) {
        _collider->SetEnabled(false);
    }
}

}  // namespace Vesk::Helper::World
