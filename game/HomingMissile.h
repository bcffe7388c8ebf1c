#pragma once
// A missile that flies forward at a constant speed and turns towards its target every frame until
// it comes within its focus distance; from then on it flies straight. Two missiles that touch
// destroy each other in a blast; a missile that closes in on the player jet makes the player fail.
// A destroyed missile's trails fade out where they are.
#include <memory>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class HomingMissile : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    void SetTarget(Engine::Ref<Engine::Transform> newTarget) { target = std::move(newTarget); }
    // Sends a freshly cloned missile off: turns it to look at target (when that still exists),
    // activates it and sets its target; `by` names the launcher in the trace. A clone without a
    // HomingMissile is a configuration error: it is destroyed, with an error in the log, and
    // null is returned.
    static HomingMissile* Launch(Engine::GameObject& clone, Engine::Ref<Engine::Transform> target, std::string_view by);
    // Removes the missile's blip and destroys it at the end of the frame; `by` names what
    // destroyed it in the trace. Repeated calls only repeat the destroy request.
    void Kill(std::string_view by = {});

    // World units per second.
    float speed = 15.0f;
    // Largest turn per second, in radians.
    float rotationSpeed = 1000.0f;
    // Under this distance to the target the missile stops steering.
    float focusDistance = 5.0f;
    Engine::Ref<Engine::Transform> target;
    // Steering is on; cleared for good once within focusDistance.
    bool isLookingAtObject = true;

protected:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    // Leaves the smoke and flame of the missile's children behind where they are: they stop
    // emitting, their particles live out their lives, then they are destroyed.
    void ReleaseTrails();

    // Played when this missile meets another one (optional).
    std::shared_ptr<Engine::AudioClip> _explosionClip;
    bool killed_ = false;
};
