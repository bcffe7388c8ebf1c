#pragma once
// Plays the runner scene: every crate (a DestructibleObject with a ColliderNotifier) bursts when
// something it reports touches it, and the follower walks after the runner over the navigation
// mesh whenever it has fallen behind, running on the way and idle once it is close.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "helper/tps/WorldCharacterAnimator.h"
#include "helper/world/NavMeshAgent.h"

namespace Vesk::Helper::Runner {

class RunnerDemo : public Engine::Component {
public:
    static constexpr float CheckSeconds = 0.2f;

    static void Describe(Engine::FieldTable& fields);

protected:
    void Start() override;

private:
    Engine::Routine FollowProcess();

    Engine::Ref<World::NavMeshAgent> _follower;
    Engine::Ref<TPS::WorldCharacterAnimator> _followerAnimator;
    Engine::Ref<Engine::Transform> _target;
    float _followDistance = 3.0f;
    std::string _runState = "run";
    std::string _idleState = "idle";
};

}  // namespace Vesk::Helper::Runner
