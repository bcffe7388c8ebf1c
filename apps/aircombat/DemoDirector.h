#pragma once
// Runs the engine demo: moves and turns the demo objects from a routine, clones the missile
// template half a second in and logs where the objects are every half second.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class DemoDirector : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> mover;
    Engine::Ref<Engine::GameObject> spinner;
    Engine::Ref<Engine::GameObject> missileTemplate;
    float speed = 2.0f;
    float turnDegreesPerSecond = 90.0f;

    static void Describe(Engine::FieldTable& fields);

protected:
    void Start() override;

private:
    Engine::Routine Drive();
    Engine::Routine LaunchMissile();
    Engine::Routine Report();
};
