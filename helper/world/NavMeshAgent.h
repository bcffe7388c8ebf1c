#pragma once
// Walks its object over the scene's navigation mesh (NavMeshSurface) toward a destination: the
// path's corners are found when the destination is set, then followed at `speed`, the object
// turning toward its way at `angularSpeed`, until the way left is at most `stoppingDistance`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

namespace Vesk::Helper::World {

class NavMeshAgent : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Units per second along the path; degrees per second of turning.
    float speed = 3.5f;
    float angularSpeed = 360.0f;
    float stoppingDistance = 0.0f;

    // Finds a path to the destination (or to the reachable point nearest to it) and starts
    // walking it. False when the agent or the destination is off the mesh: the agent then stops.
    bool SetDestination(Engine::Vector3 target);
    Engine::Vector3 Destination() const { return destination_; }
    // Drops the path: the agent stands where it is.
    void ResetPath();

    bool HasPath() const { return next_ < corners_.size(); }
    // The corners of the current path, from where the agent was when it was found to its end.
    const std::vector<Engine::Vector3>& PathCorners() const { return corners_; }
    // The length of the way still to walk; 0 without a path.
    float RemainingDistance() const;

protected:
    void Update() override;

private:
    void TurnToward(Engine::Vector3 direction, float seconds);

    Engine::Vector3 destination_;
    std::vector<Engine::Vector3> corners_;
    // The corner being walked to.
    std::size_t next_ = 0;
};

}  // namespace Vesk::Helper::World
