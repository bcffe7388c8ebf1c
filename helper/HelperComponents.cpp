#include "helper/HelperComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "helper/AudioPool.h"
#include "helper/ColliderButton.h"
#include "helper/DragNotifier.h"
#include "helper/FramePerSecond.h"
#include "helper/HCLevelManager.h"
#include "helper/HCStarter.h"
#include "helper/LineOnPlane.h"
#include "helper/MouseOnPlane.h"
#include "helper/PrefabReferencer.h"
#include "helper/SceneLoader.h"
#include "helper/runner/RunnerCharacter.h"
#include "helper/runner/RunnerDemo.h"
#include "helper/runner/RunnerInput.h"
#include "helper/tps/CharacterLimbAnimator.h"
#include "helper/tps/TPSCamera.h"
#include "helper/tps/WorldCharacter.h"
#include "helper/tps/WorldCharacterAnimator.h"
#include "helper/ui/FaderUI.h"
#include "helper/ui/VirtualJoystick.h"
#include "helper/world/BSFaceAnimator.h"
#include "helper/world/BermudaRope.h"
#include "helper/world/BlinkEyeAnimationBlendShape.h"
#include "helper/world/BounceAnimation.h"
#include "helper/world/CameraFOVAspectRatio.h"
#include "helper/world/ColliderNotifier.h"
#include "helper/world/CollisionParticle.h"
#include "helper/world/DestructibleObject.h"
#include "helper/world/LinearLoopSpawner.h"
#include "helper/world/LookAtEuler.h"
#include "helper/world/MaterialTiler.h"
#include "helper/world/NavMeshAgent.h"
#include "helper/world/NavMeshSurface.h"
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
    ComponentRegistry::Register<MouseOnPlane>("MouseOnPlane");
    ComponentRegistry::Register<LineOnPlane>("LineOnPlane");
    ComponentRegistry::Register<::DragNotifier>("DragNotifier");
    ComponentRegistry::Register<::ColliderButton>("ColliderButton");
    ComponentRegistry::Register<World::ColliderNotifier>("ColliderNotifier");
    ComponentRegistry::Register<World::DestructibleObject>("DestructibleObject");
    ComponentRegistry::Register<World::CollisionParticle>("CollisionParticle");
    ComponentRegistry::Register<World::LinearLoopSpawner>("LinearLoopSpawner");
    ComponentRegistry::Register<World::BermudaRope>("BermudaRope");
    ComponentRegistry::Register<World::BlinkEyeAnimationBlendShape>("BlinkEyeAnimationBlendShape");
    ComponentRegistry::Register<World::BSFaceAnimator>("BSFaceAnimator");
    ComponentRegistry::Register<World::NavMeshSurface>("NavMeshSurface");
    ComponentRegistry::Register<World::NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<TPS::TPSCamera>("TPSCamera");
    ComponentRegistry::Register<TPS::WorldCharacter>("WorldCharacter");
    ComponentRegistry::Register<TPS::WorldCharacterAnimator>("WorldCharacterAnimator");
    ComponentRegistry::Register<TPS::CharacterLimbAnimator>("CharacterLimbAnimator");
    ComponentRegistry::Register<Runner::RunnerCharacter>("RunnerCharacter");
    ComponentRegistry::Register<Runner::RunnerInput>("RunnerInput");
    ComponentRegistry::Register<Runner::RunnerDemo>("RunnerDemo");
    ComponentRegistry::Register<UI::VirtualJoystick>("VirtualJoystick");
}

}  // namespace Vesk::Helper
