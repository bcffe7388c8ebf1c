#include "helper/HelperComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "helper/AudioPool.h"
#include "helper/FramePerSecond.h"
#include "helper/HCLevelManager.h"
#include "helper/HCStarter.h"
#include "helper/PrefabReferencer.h"
#include "helper/SceneLoader.h"
#include "helper/ui/FaderUI.h"
#include "helper/world/BounceAnimation.h"
#include "helper/world/CameraFOVAspectRatio.h"
#include "helper/world/LookAtEuler.h"
#include "helper/world/MaterialTiler.h"
#include "helper/world/PositionClamper.h"
#include "helper/world/RandomBlinkFadeLight.h"
#include "helper/world/Rotator.h"
#include "helper/world/ScaleAnimationLoop.h"
#include "helper/world/SimpleMoveLoop1D.h"
#include "helper/world/TouchPlane.h"

namespace Vesk::Helper {

using Engine::ComponentRegistry;

// Every component of Vesk Helper, by name.
void RegisterComponents() {
    ComponentRegistry::Register<World::BounceAnimation>("BounceAnimation");
    ComponentRegistry::Register<World::CameraFOVAspectRatio>("CameraFOVAspectRatio");
    ComponentRegistry::Register<World::LookAtEuler>("LookAtEuler");
    ComponentRegistry::Register<World::MaterialTiler>("MaterialTiler");
    ComponentRegistry::Register<World::PositionClamper>("PositionClamper");
    ComponentRegistry::Register<World::RandomBlinkFadeLight>("RandomBlinkFadeLight");
    ComponentRegistry::Register<World::SimpleMoveLoop1D>("SimpleMoveLoop1D");
    ComponentRegistry::Register<World::TouchPlane>("TouchPlane");
    ComponentRegistry::Register<HCStarter>("HCStarter");
    ComponentRegistry::Register<HCLevelManager>("HCLevelManager");
    ComponentRegistry::Register<SceneLoader>("SceneLoader");
    ComponentRegistry::Register<AudioPool>("AudioPool");
    ComponentRegistry::Register<UI::FaderUI>("FaderUI");
    ComponentRegistry::Register<World::ScaleAnimationLoop>("ScaleAnimationLoop");
    ComponentRegistry::Register<World::Rotator>("Rotator");
    ComponentRegistry::Register<PrefabReferencer>("PrefabReferencer");
    ComponentRegistry::Register<FramePerSecond>("FramePerSecond");
}

}  // namespace Vesk::Helper
