#pragma once
// Turns the contacts Bullet found in a step into begin and end events per pair of colliders:
// trigger overlaps (at least one trigger; the shapes really overlap) and touches of two solid
// colliders (at least one on a dynamic body). Events are collected after the simulation and
// delivered to the components afterwards, so that callbacks never run inside Bullet.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace Engine {
class Collider;
}

namespace Engine::PhysicsDetail {

class ContactTracker {
public:
    // Reads the dispatcher's manifolds after a step and lists what began and ended.
    void Collect(btDispatcher& dispatcher);
    // Calls the components about the listed events, in a stable order.
    void Dispatch();
    // A collider left the simulation: its pairs end without an event.
    void Forget(const Collider& collider);
    void Clear();

private:
    static constexpr std::size_t MaxPoints = 4;

    struct Pair {
        std::uint64_t firstId = 0;
        std::uint64_t secondId = 0;
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
        std::size_t pointCount = 0;
        // As seen from first: normals point from second towards first.
        std::array<ContactPoint, MaxPoints> points{};
    };
    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        Ref<Collider> first;
        Ref<Collider> second;
        std::size_t pointCount;
        std::array<ContactPoint, MaxPoints> points;
    };

    void AddPoint(Collider& a, Collider& b, const btManifoldPoint& point);
    void Merge();
    void Deliver(const Event& event);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Event> events_;
};

}  // namespace Engine::PhysicsDetail
