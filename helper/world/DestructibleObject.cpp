/*
 * Swaps an intact object for its pieces and blasts them apart, all within one Destruct call. The
 * flag _destructed is set near the end and turns later calls into no-ops.
 */
#include "helper/world/DestructibleObject.h"

#include "engine/physics/Rigidbody.h"

namespace Vesk::Helper::World {

void DestructibleObject::Describe(Engine::FieldTable& fields) {
    fields.Add("_hideObjects", &DestructibleObject::_hideObjects)
        .Add("_prizeObjects", &DestructibleObject::_prizeObjects)
        .Add("_explosionForce", &DestructibleObject::_explosionForce)
        .Add("_explosionRadius", &DestructibleObject::_explosionRadius)
        .Add("_explosionPoint", &DestructibleObject::_explosionPoint)
        .Add("_destructed", &DestructibleObject::_destructed);
}

void DestructibleObject::Destruct() {
    if (_destructed) {
        return;
    }
    if (Engine::Rigidbody* own = GetComponent<Engine::Rigidbody>()) {
        Destroy(*own);
    }
    for (const Engine::Ref<Engine::GameObject>& prize : _prizeObjects) {
        prize->SetActive(true);
    }
    // Runs after the prizes are shown, so an object in both lists ends up inactive.
    for (const Engine::Ref<Engine::GameObject>& hidden : _hideObjects) {
        hidden->SetActive(false);
    }
    if (!_explosionPoint) {
        return;
    }
    const Engine::Vector3 centre = _explosionPoint->Position();
    for (Engine::Rigidbody* body : GameObject().GetComponentsInChildren<Engine::Rigidbody>()) {
        body->AddExplosionForce(_explosionForce, centre, _explosionRadius);
    }
    // Set before the event fires, so a listener that calls Destruct again returns at the guard.
    _destructed = true;
    OnDestructed.Invoke();
}

}  // namespace Vesk::Helper::World
