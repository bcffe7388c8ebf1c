/*
 * Wires collisions to crate destruction once at start, then runs a routine that alternates between
 * checking the follower's distance and walking it to the target. The routine suspends while
 * walking and between checks, so it tests its references again after waiting.
 */
#include "helper/runner/RunnerDemo.h"

#include "engine/core/RoutineAwaiters.h"
#include "helper/GameUtility.h"
#include "helper/world/ColliderNotifier.h"
#include "helper/world/DestructibleObject.h"

namespace Vesk::Helper::Runner {

void RunnerDemo::Describe(Engine::FieldTable& fields) {
    fields.Add("_follower", &RunnerDemo::_follower)
        .Add("_followerAnimator", &RunnerDemo::_followerAnimator)
        .Add("_target", &RunnerDemo::_target)
        .Add("_followDistance", &RunnerDemo::_followDistance)
        .Add("_runState", &RunnerDemo::_runState)
        .Add("_idleState", &RunnerDemo::_idleState);
}

void RunnerDemo::Start() {
    for (World::ColliderNotifier* notifier : FindObjectsOfType<World::ColliderNotifier>()) {
        // Notifiers on objects without a DestructibleObject are left alone.
        if (auto* crate = notifier->GetComponent<World::DestructibleObject>()) {
            notifier->OnCollided.Add(*crate, [crate](Engine::GameObject&) { crate->Destruct(); });
        }
    }
    if (_follower && _target) {
        StartRoutine(FollowProcess());
    }
}

Engine::Routine RunnerDemo::FollowProcess() {
    while (_follower && _target) {
        // Height is ignored: at the default distance of 3, a target 2 away in XZ but 10 higher
        // starts no walk.
        if (GameUtility::DistanceXZ(_target->Position(), _follower->Transform().Position()) > _followDistance) {
            _followerAnimator->PlayAnimationState(_runState);
            co_await GameUtility::AgentFollowTarget(*_follower, *_target, _followDistance);
            // The follower may have gone during the wait, so it is tested before its path is
            // cleared.
            if (_follower) {
                _follower->ResetPath();
            }
            if (_followerAnimator) {
                _followerAnimator->PlayAnimationState(_idleState);
            }
        }
        // Also reached when no walk was needed; without this wait the loop would spin without ever
        // suspending.
        co_await Engine::Seconds(CheckSeconds);
    }
}

}  // namespace Vesk::Helper::Runner
