/*
 * Follows a list of corners frame by frame. SetDestination fills corners_ through NavMeshSurface,
 * and Update spends each frame's distance along them while next_ marks the corner ahead. A path
 * exists as long as next_ is inside corners_, so ResetPath only has to empty both.
 */
#include "helper/world/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "helper/world/NavMeshSurface.h"

namespace Vesk::Helper::World {

void NavMeshAgent::Describe(Engine::FieldTable& fields) {
    fields.Add("speed", &NavMeshAgent::speed)
        .Add("angularSpeed", &NavMeshAgent::angularSpeed)
        .Add("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

bool NavMeshAgent::SetDestination(Engine::Vector3 target) {
    destination_ = target;
    // Corner 0 is the agent's own starting point, so walking begins at corner 1.
    next_ = 1;
    if (!NavMeshSurface::Instance().FindPath(Transform().Position(), target, corners_)) {
        ResetPath();
        return false;
    }
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) {
        return 0.0f;
    }
    float distance = Engine::Vector3::Distance(Transform().Position(), corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i) {
        distance += Engine::Vector3::Distance(corners_[i - 1], corners_[i]);
    }
    return distance;
}

void NavMeshAgent::Update() {
    if (!HasPath()) {
        return;
    }
    const float seconds = Engine::Time::DeltaTime();
    float budget = speed * seconds;
    const float left = RemainingDistance();
    if (left <= stoppingDistance) {
        ResetPath();
        return;
    }
    // Keeps a long frame from carrying the agent past the stopping distance.
    budget = std::min(budget, left - stoppingDistance);
    Engine::Vector3 position = Transform().Position();
    Engine::Vector3 heading;
    // One frame may pass several corners: with a budget of 3 and legs of 2 and 5, it takes the
    // first leg whole and 1/5 of the second.
    while (budget > 0.0f && HasPath()) {
        const Engine::Vector3 toCorner = corners_[next_] - position;
        const float length = toCorner.Magnitude();
        if (length > 0.0f) {
            heading = toCorner;
        }
        // A corner at zero distance is passed at no cost, so the division below only sees a length
        // above zero.
        if (length <= budget) {
            position = corners_[next_];
            budget -= length;
            ++next_;
        } else {
            position += toCorner * (budget / length);
            budget = 0.0f;
        }
    }
    Transform().SetPosition(position);
    TurnToward(heading, seconds);
    if (!HasPath() || RemainingDistance() <= stoppingDistance) {
        ResetPath();
    }
}

void NavMeshAgent::TurnToward(Engine::Vector3 direction, float seconds) {
    // Height is dropped so the agent stays upright on slopes; a purely vertical way leaves no
    // direction to turn to.
    direction.y = 0.0f;
    if (direction.SqrMagnitude() == 0.0f) {
        return;
    }
    const Engine::Quaternion wanted = Engine::Quaternion::LookRotation(direction);
    Transform().SetRotation(Engine::Quaternion::RotateTowards(Transform().Rotation(), wanted, angularSpeed * seconds));
}

}  // namespace Vesk::Helper::World
