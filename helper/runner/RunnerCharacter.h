#pragma once
// Holds the runner's velocity and hands it to its world character every frame.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "helper/tps/WorldCharacter.h"

namespace Vesk::Helper::Runner {

class RunnerCharacter : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    Engine::Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Engine::Vector3 velocity) { _velocity = velocity; }

protected:
    void Update() override { _character->ProcessVelocity(_velocity); }

private:
    Engine::Ref<TPS::WorldCharacter> _character;
    Engine::Vector3 _velocity;
};

}  // namespace Vesk::Helper::Runner
