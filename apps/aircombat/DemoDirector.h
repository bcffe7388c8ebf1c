#pragma once
// Runs the engine demo scene: flies the enemy jet round a tweened loop, fills the lock ring over
// the jet, launches a missile from below that leaves a smoke trail and bursts into an explosion
// near the jet, and logs what happens for the trace.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

class DemoDirector : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> jet;
    Engine::Ref<Engine::GameObject> missile;
    Engine::Ref<Engine::GameObject> explosion;
    Engine::Ref<Engine::GameObject> reticle;
    Engine::Ref<Engine::Image> lockRing;
    Engine::Ref<Engine::GameObject> lockedLabel;
    Engine::Ref<Engine::AudioSource> launchSound;
    Engine::Ref<Engine::AudioSource> explosionSound;
    float loopSeconds = 6.0f;
    float lockSeconds = 1.8f;
    float launchAt = 1.0f;
    float flightSeconds = 1.5f;

    static void Describe(Engine::FieldTable& fields);

protected:
    void Start() override;

private:
    Engine::Routine Lock();
    Engine::Routine FlyMissile();
    Engine::Routine TrackJet();
    Engine::Routine Report();
    // Puts the jet at `degrees` round its loop, facing along the path and banking into it.
    void PlaceJet(float degrees);
    void Explode(Engine::Vector3 at);

    float loopDegrees_ = 0.0f;
};
