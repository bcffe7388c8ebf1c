/*
 * Start records the home position, then launches an endless routine that waits once, tweens to the
 * target, puts the object back and raises the event. isLocalPos_ chooses between local and world
 * positions.
 */
#include "helper/world/SimpleMoveLoop1D.h"

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vesk::Helper::World {

void SimpleMoveLoop1D::Describe(Engine::FieldTable& fields) {
    fields.Add("_targetPosition", &SimpleMoveLoop1D::targetPosition_)
        .Add("_moveSpeed", &SimpleMoveLoop1D::moveSpeed_, Engine::FieldLimit::Above(0, 1e6))
        .Add("_delayDuration", &SimpleMoveLoop1D::delayDuration_, Engine::FieldLimit::Between(0, 3600))
        .Add("_isLocalPos", &SimpleMoveLoop1D::isLocalPos_)
        .Add("OnStepCompleted", &SimpleMoveLoop1D::OnStepCompleted);
}

void SimpleMoveLoop1D::Start() {
    firstPosition_ = isLocalPos_ ? Transform().LocalPosition() : Transform().Position();
    StartRoutine(MoveLoop());
}

Engine::Routine SimpleMoveLoop1D::MoveLoop() {
    co_await Engine::Seconds(delayDuration_);
    while (true) {
        // Read once per pass so that the move and the jump back use the same space, even if the
        // field changes during the tween.
        const bool local = isLocalPos_;
        Engine::Tween move = local ? Engine::Tweens::LocalMove(Transform(), targetPosition_, moveSpeed_)
                                   : Engine::Tweens::Move(Transform(), targetPosition_, moveSpeed_);
        // Makes moveSpeed_, passed where a duration goes, count as units per second: 20 units at
        // speed 10 take 2 seconds.
        co_await move.SetSpeedBased();
        if (local) {
            Transform().SetLocalPosition(firstPosition_);
        } else {
            Transform().SetPosition(firstPosition_);
        }
        OnStepCompleted.Invoke();
    }
}

}  // namespace Vesk::Helper::World
