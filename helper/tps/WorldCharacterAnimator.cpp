/*
 * Describes the _animator field, through which the header's inline methods work.
 */
#include "helper/tps/WorldCharacterAnimator.h"

namespace Vesk::Helper::TPS {

void WorldCharacterAnimator::Describe(Engine::FieldTable& fields) {
    fields.Add("_animator", &WorldCharacterAnimator::_animator);
}

}  // namespace Vesk::Helper::TPS
