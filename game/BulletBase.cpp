/*
 * Keeps the body found in Awake, pushes it on request and passes its collisions on; ApplyForce
 * needs Awake to have run.
 */
#include "game/BulletBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ForceMode.h"

void BulletBase::Awake() { _rigidbody = GetComponent<Engine::Rigidbody>(); }

void BulletBase::ApplyForce(Engine::Vector3 velocity) { _rigidbody->AddForce(velocity, Engine::ForceMode::Impulse); }

void BulletBase::OnCollisionEnter(const Engine::Collision& collision) { OnCollideEnter.Invoke(*this, collision); }
