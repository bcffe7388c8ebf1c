/*
 * Filters physics contacts by mode and tag and passes the other object on as an event. Both
 * callbacks end in Report, and the mode flag lets just one of them through, so a contact of the
 * other kind is ignored.
 */
#include "helper/world/ColliderNotifier.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Vesk::Helper::World {

void ColliderNotifier::Describe(Engine::FieldTable& fields) {
    fields.Add("_isTrigger", &ColliderNotifier::_isTrigger).Add("_requiredTags", &ColliderNotifier::_requiredTags);
}

void ColliderNotifier::OnTriggerEnter(Engine::Collider& other) {
    if (_isTrigger) {
        Report(other.GameObject());
    }
}

void ColliderNotifier::OnCollisionEnter(const Engine::Collision& collision) {
    if (!_isTrigger) {
        Report(collision.GameObject());
    }
}

void ColliderNotifier::Report(Engine::GameObject& other) {
    // An empty list has to be tested first, since a search in it would reject every object.
    if (!_requiredTags.empty() &&
        std::find(_requiredTags.begin(), _requiredTags.end(), other.Tag()) == _requiredTags.end()) {
        return;
    }
    OnCollided.Invoke(other);
}

}  // namespace Vesk::Helper::World
