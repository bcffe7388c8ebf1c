/*
 * Forwards the per-frame advance and world reset to its runner.
 */
#include "engine/tween/TweenSystem.h"

namespace Engine {

void TweenSystem::AdvanceTweens() { runner_.Update(); }

void TweenSystem::WorldReset() { runner_.Clear(); }

}  // namespace Engine
