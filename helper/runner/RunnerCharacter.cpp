/*
 * Names the character reference and the velocity as component fields, making the initial velocity
 * configurable.
 */
#include "helper/runner/RunnerCharacter.h"

namespace Vesk::Helper::Runner {

void RunnerCharacter::Describe(Engine::FieldTable& fields) {
    fields.Add("_character", &RunnerCharacter::_character).Add("_velocity", &RunnerCharacter::_velocity);
}

}  // namespace Vesk::Helper::Runner
