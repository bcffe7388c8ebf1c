#pragma once
// A physics projectile: pushed with an impulse, it reports each of its collisions through an event.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class BulletBase : public Engine::Component {
public:
    // Applies `velocity` to the body as an impulse (the resulting speed depends on its mass).
    void ApplyForce(Engine::Vector3 velocity);

    Engine::Event<BulletBase&, const Engine::Collision&> OnCollideEnter;

protected:
    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};
