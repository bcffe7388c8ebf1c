/*
 * Owns the Bullet world and the bindings of registered colliders, bodies and joints, and brings
 * them up to date lazily. Changes from game code only set flags; Synchronize applies them before a
 * step or a ray test, going from attachments to shapes, bodies and joints because each stage uses
 * the results of the one before. Step then simulates, writes poses back and collects contacts,
 * which wait until ReportContacts delivers them. Bullet holds plain pointers to the bindings'
 * objects, so these leave the world before they are destroyed.
 */
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BodyBinding.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ClosestRayHit.h"
#include "engine/physics/detail/ColliderBinding.h"
#include "engine/physics/detail/JointBinding.h"

namespace Engine::PhysicsDetail {

namespace {

// Rays longer than this lose too much precision in Bullet's hit fraction.
constexpr float MaxRayLength = 100000.0f;

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) {
        ++depth;
    }
    return depth;
}

// The nearest registered body on the collider's object or an ancestor.
BodyBinding* FindBody(const Collider& collider) {
    // The search starts at the collider's own object and passes over bodies that have no binding,
    // so such a body does not hide a registered one further up.
    for (const Transform* at = &collider.Transform(); at != nullptr; at = at->Parent()) {
        for (const Rigidbody* body : at->GameObject().GetComponents<Rigidbody>()) {
            if (BodyBinding* binding = BodyBinding::Of(*body)) {
                return binding;
            }
        }
    }
    return nullptr;
}

template <class Binding, class Owner>
auto FindBinding(std::vector<std::unique_ptr<Binding>>& bindings, const Owner& owner) {
    return std::find_if(bindings.begin(), bindings.end(),
                        [&](const std::unique_ptr<Binding>& binding) { return &binding->Owner() == &owner; });
}

}  // namespace

PhysicsScene::PhysicsScene()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.getPairCache()->setOverlapFilterCallback(&pairFilter_);
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsScene::~PhysicsScene() {
    // Joints go first because their constraints refer to the bodies, and colliders are detached
    // while the bodies they ride on still exist.
    joints_.clear();
    for (auto& collider : colliders_) {
        Detach(*collider);
    }
    colliders_.clear();
    bodies_.clear();
}

void PhysicsScene::Add(Collider& collider) {
    colliders_.push_back(std::make_unique<ColliderBinding>(collider));
    attachmentsStale_ = true;
    changed_ = true;
}

void PhysicsScene::Remove(Collider& collider) {
    auto found = FindBinding(colliders_, collider);
    if (found == colliders_.end()) {
        return;
    }
    // Detaching comes before the erase, as the world or the body's compound still points to this
    // binding's object or shape.
    Detach(**found);
    contacts_.Forget(collider);
    colliders_.erase(found);
    changed_ = true;
}

void PhysicsScene::GeometryChanged(Collider& collider) {
    if (ColliderBinding* binding = ColliderBinding::Of(collider)) {
        binding->MarkGeometryChanged();
        changed_ = true;
    }
}

void PhysicsScene::TriggerChanged(Collider& collider) {
    if (ColliderBinding* binding = ColliderBinding::Of(collider)) {
        binding->attachmentStale = true;
        attachmentsStale_ = true;
        changed_ = true;
    }
}

void PhysicsScene::Add(Rigidbody& body) {
    bodies_.push_back(std::make_unique<BodyBinding>(body, world_));
    attachmentsStale_ = true;
    bodyOrderStale_ = true;
    changed_ = true;
    // A joint that found one of its bodies unregistered gave up until marked, so each joint gets
    // another try.
    for (auto& joint : joints_) {
        joint->MarkChanged();
    }
}

void PhysicsScene::Remove(Rigidbody& body) {
    auto found = FindBinding(bodies_, body);
    if (found == bodies_.end()) {
        return;
    }
    // Constraints must go while the body they refer to still exists.
    for (auto& joint : joints_) {
        if (joint->Uses(**found)) {
            joint->Release();
        }
    }
    for (auto& collider : colliders_) {
        if (collider->Body() == found->get()) {
            // Detach finds the compound through Body(), so the body may be cleared only
            // afterwards.
            Detach(*collider);
            collider->SetBody(nullptr);
            collider->attachmentStale = true;
        }
    }
    bodies_.erase(found);
    // The freed colliders are attached at the next Synchronize, to a body further up or as static
    // ones.
    attachmentsStale_ = true;
    changed_ = true;
}

void PhysicsScene::SettingsChanged(Rigidbody& body) {
    if (BodyBinding* binding = BodyBinding::Of(body)) {
        binding->MarkSettingsChanged();
        changed_ = true;
    }
}

void PhysicsScene::Add(CharacterJoint& joint) {
    joints_.push_back(std::make_unique<JointBinding>(joint, world_));
    changed_ = true;
}

void PhysicsScene::Remove(CharacterJoint& joint) {
    auto found = FindBinding(joints_, joint);
    if (found != joints_.end()) {
        // Erasing destroys the binding, which takes its constraint out of the world at once, so
        // nothing is left for Synchronize to do.
        joints_.erase(found);
    }
}

void PhysicsScene::SettingsChanged(CharacterJoint& joint) {
    auto found = FindBinding(joints_, joint);
    if (found != joints_.end()) {
        (*found)->MarkChanged();
        changed_ = true;
    }
}

bool PhysicsScene::Unchanged() const {
    // Testing the flag first also protects the watched pointers: removing a collider or body sets
    // it, so the list is not read again until Watch has rebuilt it.
    if (changed_) {
        return false;
    }
    return std::all_of(watched_.begin(), watched_.end(),
                       [](const Watched& watched) { return watched.transform->ChangeCount() == watched.changeCount; });
}

// Runs at the end of Synchronize, so the recorded counts match the poses that Bullet now has.
void PhysicsScene::Watch() {
    watched_.clear();
    for (const auto& collider : colliders_) {
        const Transform& transform = collider->Owner().Transform();
        watched_.push_back({&transform, transform.ChangeCount()});
    }
    for (const auto& body : bodies_) {
        const Transform& transform = body->Owner().Transform();
        watched_.push_back({&transform, transform.ChangeCount()});
    }
    changed_ = false;
}

void PhysicsScene::Synchronize() {
    if (Unchanged()) {
        return;
    }
    if (bodyOrderStale_) {
        SortBodies();
    }
    if (attachmentsStale_) {
        ResolveAttachments();
    }
    for (auto& collider : colliders_) {
        RefreshShape(*collider);
        // Only standalone objects are placed here; a solid collider of a body gets its pose
        // through the body below.
        if (btCollisionObject* object = collider->StandaloneObject(); object != nullptr && collider->Moved()) {
            object->setWorldTransform(collider->WorldPose());
            world_.updateSingleAabb(object);
            collider->MarkSeen();
        }
    }
    for (auto& body : bodies_) {
        body->Synchronize();
    }
    for (auto& joint : joints_) {
        joint->Synchronize();
    }
    Watch();
}

void PhysicsScene::Step(float dt) {
    Synchronize();
    // With one substep whose fixed length equals dt, Bullet simulates exactly dt on each call and
    // carries no remainder over.
    world_.stepSimulation(dt, 1, dt);
    // Joints are corrected before the poses are written back, so transforms receive the corrected
    // positions.
    for (auto& joint : joints_) {
        joint->Project();
    }
    // Bodies are sorted parents first, so a child's own simulated pose is written after its parent
    // has moved it.
    for (auto& body : bodies_) {
        body->WriteBack();
    }
    contacts_.Collect(dispatcher_);
}

void PhysicsScene::ReportContacts() { contacts_.Dispatch(); }

void PhysicsScene::ForgetContacts() { contacts_.Clear(); }

bool PhysicsScene::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(maxDistance > 0.0f) || ray.direction == Vector3::Zero()) {
        return false;
    }
    Synchronize();
    // An infinite distance is also cut to the limit here, which keeps the end point finite.
    const float length = std::min(maxDistance, MaxRayLength);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = from + ToBullet(ray.direction) * length;
    ClosestRayHit callback(mask);
    world_.rayTest(from, to, callback);
    if (callback.HitCollider() == nullptr) {
        return false;
    }
    // The fraction is relative to the shortened ray: 0.25 of a length of 50 gives a distance of
    // 12.5.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = FromBullet(callback.HitNormal().normalized());
    hit.collider = callback.HitCollider();
    return true;
}

Vector3 PhysicsScene::Gravity() const { return FromBullet(world_.getGravity()); }

void PhysicsScene::SetGravity(Vector3 gravity) { world_.setGravity(ToBullet(gravity)); }

void PhysicsScene::ResolveAttachments() {
    for (auto& collider : colliders_) {
        BodyBinding* body = FindBody(collider->Owner());
        // A trigger stands alone even on a body, because the compound holds only solids and a
        // trigger needs its own no-response flag.
        const bool standalone = body == nullptr || collider->Owner().IsTrigger();
        const bool isStandalone = collider->StandaloneObject() != nullptr;
        const bool attached = isStandalone || collider->Body() != nullptr;
        // A collider is left alone only if it is attached and both its body and its kind of
        // attachment still match, which spares needless removal and re-adding.
        if (!collider->attachmentStale && attached && body == collider->Body() && standalone == isStandalone) {
            continue;
        }
        Detach(*collider);
        Attach(*collider, body);
    }
    attachmentsStale_ = false;
}

void PhysicsScene::Attach(ColliderBinding& collider, BodyBinding* body) {
    collider.SetBody(body);
    collider.attachmentStale = false;
    if (body == nullptr || collider.Owner().IsTrigger()) {
        world_.addCollisionObject(&collider.MakeStandaloneObject(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
        // The new object was created at the current pose, so the next pass need not move it.
        collider.MarkSeen();
    } else {
        body->AddSolid(collider);
    }
}

void PhysicsScene::Detach(ColliderBinding& collider) {
    // A trigger on a body has both a standalone object and a body, yet is not among the body's
    // solids. Testing the object first keeps it away from RemoveSolid.
    if (btCollisionObject* object = collider.StandaloneObject()) {
        world_.removeCollisionObject(object);
        collider.DropStandaloneObject();
    } else if (BodyBinding* body = collider.Body()) {
        body->RemoveSolid(collider);
    }
}

void PhysicsScene::RefreshShape(ColliderBinding& collider) {
    if (!collider.RefreshShape()) {
        return;
    }
    if (btCollisionObject* object = collider.StandaloneObject()) {
        // Bullet needs the object out of the world while its shape changes; the centre may have moved.
        world_.removeCollisionObject(object);
        object->setWorldTransform(collider.WorldPose());
        world_.addCollisionObject(object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else if (BodyBinding* body = collider.Body()) {
        // The compound still has the former shape as its child; marking the body lets its own
        // Synchronize, later in the same pass, take up the new one.
        body->MarkShapeChanged();
    }
}

void PhysicsScene::SortBodies() {
    // Bodies at equal depth keep their order of registration, so the processing order stays
    // predictable.
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const auto& a, const auto& b) {
        return Depth(a->Owner().Transform()) < Depth(b->Owner().Transform());
    });
    bodyOrderStale_ = false;
}

}  // namespace Engine::PhysicsDetail
