/*
 * Rebuilds the runner's whole velocity from the joystick every frame, overwriting what was set
 * before.
 */
#include "helper/runner/RunnerInput.h"

namespace Vesk::Helper::Runner {

void RunnerInput::Describe(Engine::FieldTable& fields) {
    fields.Add("_runnerCharacter", &RunnerInput::_runnerCharacter)
        .Add("_joystick", &RunnerInput::_joystick)
        .Add("_forwardSpeed", &RunnerInput::_forwardSpeed)
        .Add("_strafeSpeed", &RunnerInput::_strafeSpeed);
}

void RunnerInput::Update() {
    // With the default speeds, a deflection of 0.5 gives (5, 0, 10).
    _runnerCharacter->SetVelocity({_joystick->Horizontal() * _strafeSpeed, 0.0f, _forwardSpeed});
}

}  // namespace Vesk::Helper::Runner
