#pragma once
// Steers a runner with an on-screen joystick: sideways at the joystick's horizontal deflection
// times the strafe speed, and always forward along +Z at the forward speed.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "helper/runner/RunnerCharacter.h"
#include "helper/ui/VirtualJoystick.h"

namespace Vesk::Helper::Runner {

class RunnerInput : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

protected:
    void Update() override;

private:
    Engine::Ref<RunnerCharacter> _runnerCharacter;
    Engine::Ref<UI::VirtualJoystick> _joystick;
    float _forwardSpeed = 10.0f;
    float _strafeSpeed = 10.0f;
};

}  // namespace Vesk::Helper::Runner
