#pragma once
// Moves the object from its first-frame position to a target at constant speed, jumps back and
// repeats, after a delay before the first move. OnStepCompleted runs after each jump back.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/ui/HandlerList.h"

namespace Vesk::Helper::World {

class SimpleMoveLoop1D : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    Engine::HandlerList OnStepCompleted;

protected:
    void Start() override;

private:
    Engine::Routine MoveLoop();

    Engine::Vector3 targetPosition_;
    float moveSpeed_ = 10.0f;
    float delayDuration_ = 0.0f;
    bool isLocalPos_ = false;
    Engine::Vector3 firstPosition_;
};

}  // namespace Vesk::Helper::World
