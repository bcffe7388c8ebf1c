#include "engine/tween/TweenSystem.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

void TweenSystem::Install() {
    static TweenSystem system;
    static const bool installed = (Runtime::AddSystem(system), true);
    static_cast<void>(installed);
}

void TweenSystem::AdvanceTweens() { TweenRunner::Instance().Update(); }

void TweenSystem::WorldReset() { TweenRunner::Instance().Clear(); }

}  // namespace Engine
