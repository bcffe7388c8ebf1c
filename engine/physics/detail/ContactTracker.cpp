/*
 * Compares the collider pairs touching after this step with those of the step before and turns the
 * differences into events. Collect reads Bullet's manifolds, AddPoint makes a one-point pair from
 * each contact that counts, and Merge sorts and joins them so that two ordered lists can be walked
 * side by side. Dispatch later hands the queued events to components on both sides. Pairs hold raw
 * pointers and rely on Forget, while events hold Refs because callbacks may destroy objects before
 * their turn comes.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ProxyInfo.h"

namespace Engine::PhysicsDetail {

namespace {

// A kinematic body counts as not dynamic here, so two kinematic bodies, or a kinematic one and a
// static collider, give no collision event.
bool OnDynamicBody(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body != nullptr && !body->IsKinematic();
}

// Whether the pair counts at all, and as what.
bool Counts(const Collider& a, const Collider& b, bool trigger, const btManifoldPoint& point) {
    // Bullet also keeps points whose shapes are still slightly apart. A gap of 0.01 is therefore
    // no trigger overlap, though the same point between two solids would count as a touch.
    if (trigger) {
        return point.getDistance() <= 0.0f && (a.AttachedRigidbody() != nullptr || b.AttachedRigidbody() != nullptr);
    }
    return OnDynamicBody(a) || OnDynamicBody(b);
}

Vector3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.AttachedRigidbody();
    return body != nullptr ? body->Velocity() : Vector3::Zero();
}

// The objects told about a collider's contacts: its own, and its body's when that differs.
void AddReceivers(Collider& collider, std::vector<Ref<Component>>& receivers) {
    // The components are gathered before any callback runs, so a callback that adds or removes
    // components does not disturb the loop over them.
    GameObject& own = collider.GameObject();
    for (Component* component : own.Components()) {
        receivers.emplace_back(component);
    }
    const Rigidbody* body = collider.AttachedRigidbody();
    if (body != nullptr && &body->GameObject() != &own) {
        for (Component* component : body->GameObject().Components()) {
            receivers.emplace_back(component);
        }
    }
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    current_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const ProxyInfo* info0 = ProxyOf(*manifold.getBody0());
        const ProxyInfo* info1 = ProxyOf(*manifold.getBody1());
        if (info0 == nullptr || info1 == nullptr) {
            continue;
        }
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Each side has its own index because either object may be a compound, where the index
            // picks the child collider.
            Collider* a = ResolveCollider(*info0, point.m_index0);
            Collider* b = ResolveCollider(*info1, point.m_index1);
            if (a != nullptr && b != nullptr && a != b) {
                AddPoint(*a, *b, point);
            }
        }
    }
    Merge();

    // Both lists are sorted by the same key, so one pass finds the differences. With (1,2), (1,5)
    // before and (1,2), (3,4) now, (1,2) is skipped as continuing, (1,5) has ended and (3,4) has
    // begun.
    auto key = [](const Pair& pair) { return std::tie(pair.firstId, pair.secondId); };
    auto before = previous_.begin();
    auto now = current_.begin();
    while (before != previous_.end() || now != current_.end()) {
        if (now == current_.end() || (before != previous_.end() && key(*before) < key(*now))) {
            // Only trigger pairs report their end; two solids that part are dropped silently.
            if (before->trigger) {
                events_.push_back({EventKind::TriggerExit, before->first, before->second, 0, {}});
            }
            ++before;
        } else if (before == previous_.end() || key(*now) < key(*before)) {
            events_.push_back({now->trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, now->first,
                               now->second, now->pointCount, now->points});
            ++now;
        } else {
            ++before;
            ++now;
        }
    }
    // This step's pairs become the reference for the next one; the old list is cleared when
    // Collect starts again.
    std::swap(previous_, current_);
}

// a is on the manifold's body 0, b on its body 1.
void ContactTracker::AddPoint(Collider& a, Collider& b, const btManifoldPoint& point) {
    const bool trigger = a.IsTrigger() || b.IsTrigger();
    if (!Counts(a, b, trigger, point)) {
        return;
    }
    // Bullet may list the two objects in either order. Putting the lower id first gives a pair the
    // same key in each step, so it is not taken for a new one.
    const bool aFirst = a.InstanceId() < b.InstanceId();
    Collider& first = aFirst ? a : b;
    Collider& second = aFirst ? b : a;
    // Bullet's normal points from body 1 towards body 0.
    const btVector3 normal = aFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    // In both cases this is the point on the second collider's surface: body 1's when a is first,
    // body 0's when b is.
    const btVector3& position = aFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();

    Pair& pair = current_.emplace_back();
    pair.firstId = first.InstanceId();
    pair.secondId = second.InstanceId();
    pair.first = &first;
    pair.second = &second;
    pair.trigger = trigger;
    pair.pointCount = 1;
    pair.points[0] = {FromBullet(position), FromBullet(normal), point.getDistance(), &first, &second};
}

void ContactTracker::Merge() {
    // Equal keys keep the order in which Bullet listed them, which decides the points that survive
    // the limit below.
    std::stable_sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) {
        return std::tie(x.firstId, x.secondId) < std::tie(y.firstId, y.secondId);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (kept > 0 && current_[kept - 1].firstId == current_[i].firstId &&
            current_[kept - 1].secondId == current_[i].secondId) {
            Pair& into = current_[kept - 1];
            // Points past MaxPoints are dropped: six contacts between the same two colliders leave
            // the first four.
            if (into.pointCount < MaxPoints) {
                into.points[into.pointCount++] = current_[i].points[0];
            }
            continue;
        }
        // kept never runs ahead of i, so compacting in place overwrites no entry that is still to
        // be read.
        current_[kept++] = current_[i];
    }
    current_.resize(kept);
}

void ContactTracker::Dispatch() {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        Deliver(events_[i]);
    }
    events_.clear();
}

void ContactTracker::Deliver(const Event& event) {
    for (int side = 0; side < 2; ++side) {
        const Ref<Collider>& self = side == 0 ? event.first : event.second;
        const Ref<Collider>& other = side == 0 ? event.second : event.first;
        // An earlier callback may have destroyed either collider, even between the two sides of
        // one event.
        if (!self || !other) {
            return;
        }
        std::vector<Ref<Component>> receivers;
        AddReceivers(*self, receivers);

        std::vector<ContactPoint> points;
        if (event.kind == EventKind::CollisionEnter) {
            for (std::size_t p = 0; p < event.pointCount; ++p) {
                ContactPoint point = event.points[p];
                // Points are stored as the first collider sees them, so the second gets the normal
                // reversed and the colliders exchanged.
                if (side == 1) {
                    point.normal = -point.normal;
                    std::swap(point.thisCollider, point.otherCollider);
                }
                points.push_back(point);
            }
        }
        // The velocity is the other's relative to self, so it changes sign between the sides: self
        // at 3 and other at 1 along an axis gives -2, then 2.
        const Collision collision(*other, std::move(points), VelocityOf(*other) - VelocityOf(*self));

        for (const Ref<Component>& receiver : receivers) {
            // Checked again for each receiver, since the callback just before may have destroyed
            // any of the three.
            if (!receiver || !self || !other) {
                continue;
            }
            try {
                switch (event.kind) {
                    case EventKind::TriggerEnter: receiver->OnTriggerEnter(*other); break;
                    case EventKind::TriggerExit: receiver->OnTriggerExit(*other); break;
                    case EventKind::CollisionEnter: receiver->OnCollisionEnter(collision); break;
                }
            } catch (const std::exception& exception) {
                // A throwing callback is logged here so that the remaining receivers and events
                // still get their turn.
                Debug::LogException(exception, receiver->Name());
            }
        }
    }
}

void ContactTracker::Forget(const Collider& collider) {
    // A pair left here would make the next Collect use a pointer to a removed collider. current_
    // needs no such care, as Collect clears it first.
    std::erase_if(previous_, [&](const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}

void ContactTracker::Clear() {
    previous_.clear();
    current_.clear();
    events_.clear();
}

}  // namespace Engine::PhysicsDetail
