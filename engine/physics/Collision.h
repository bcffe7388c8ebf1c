#pragma once
// What a component learns when its collider starts touching another solid collider: the other
// collider, its body and object, the contact points, and the relative velocity of the two.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class Collision {
public:
    Collision(Engine::Collider& other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity)
        : other_(&other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity) {}

    Engine::Collider& Collider() const { return *other_; }
    // The other collider's attached body, or null.
    Engine::Rigidbody* Rigidbody() const;
    // The other collider's object.
    Engine::GameObject& GameObject() const;
    Engine::Transform& Transform() const;
    const std::vector<ContactPoint>& Contacts() const { return contacts_; }
    // Velocity of the other body relative to this one at the moment of contact.
    Vector3 RelativeVelocity() const { return relativeVelocity_; }

private:
    Engine::Collider* other_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
};

}  // namespace Engine
