#pragma once
// The Bullet world behind the engine's physics, and the bindings of every registered collider,
// body and joint. Components register while they are enabled on active objects; the scene
// brings Bullet up to date (attachments, shapes, poses moved by game code) before each step and
// each query, and writes simulated poses back after each step.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PairFilter.h"

namespace Engine {
class CharacterJoint;
class Transform;
class Collider;
class Rigidbody;
}  // namespace Engine

namespace Engine::PhysicsDetail {

class BodyBinding;
class ColliderBinding;
class JointBinding;

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void GeometryChanged(Collider& collider);
    void TriggerChanged(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void SettingsChanged(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);
    void SettingsChanged(CharacterJoint& joint);

    void Synchronize();
    // One simulation step of dt seconds; contact events are collected for ReportContacts.
    void Step(float dt);
    void ReportContacts();
    void ForgetContacts();
    // Nothing registered.
    bool Empty() const { return colliders_.empty() && bodies_.empty() && joints_.empty(); }

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask);
    Vector3 Gravity() const;
    void SetGravity(Vector3 gravity);

private:
    void ResolveAttachments();
    void Attach(ColliderBinding& collider, BodyBinding* body);
    void Detach(ColliderBinding& collider);
    void RefreshShape(ColliderBinding& collider);
    void SortBodies();
    // Whether nothing was registered, removed or changed and no watched transform moved since
    // the last full synchronization.
    bool Unchanged() const;
    void Watch();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    PairFilter pairFilter_;

    std::vector<std::unique_ptr<ColliderBinding>> colliders_;
    // Parents before children, so that writing a pose back never moves a body written before.
    std::vector<std::unique_ptr<BodyBinding>> bodies_;
    std::vector<std::unique_ptr<JointBinding>> joints_;
    ContactTracker contacts_;
    // The transforms of every registered collider and body, as the last synchronization saw them.
    struct Watched {
        const Transform* transform;
        std::uint64_t changeCount;
    };
    std::vector<Watched> watched_;
    bool changed_ = true;
    bool attachmentsStale_ = false;
    bool bodyOrderStale_ = false;
};

}  // namespace Engine::PhysicsDetail
