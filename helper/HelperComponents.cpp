/*
 * Ties component classes to the text names by which scene and template files refer to them.
 * RegisterComponents is the entry point: it registers the world, character and general components
 * itself, then calls RegisterUIComponents for most of the UI classes and the click handlers. Each
 * name is the class name without its namespace, so two classes that differ by namespace alone
 * would claim the same name. The text is independent of the C++ name: renaming a class leaves
 * files working, while changing the text breaks files that still hold the old one.
 */
#include "helper/HelperComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/HandlerMethods.h"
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
#include "helper/runner/RunnerInput.h"
#include "helper/tps/CharacterLimbAnimator.h"
#include "helper/tps/TPSCamera.h"
#include "helper/tps/WorldCharacter.h"
#include "helper/tps/WorldCharacterAnimator.h"
#include "helper/ui/BarCursorUI.h"
#include "helper/ui/BarUI.h"
#include "helper/ui/CountdownText.h"
#include "helper/ui/CurrencyPanel.h"
#include "helper/ui/CurrencyParticle.h"
#include "helper/ui/FaderUI.h"
#include "helper/ui/GradientRawImage.h"
#include "helper/ui/IdleExample.h"
#include "helper/ui/InstagramPost.h"
#include "helper/ui/LeaderboardInstanceUI.h"
#include "helper/ui/LeaderboardUI.h"
#include "helper/ui/RandomBlinkFadeLightUI.h"
#include "helper/ui/RatioBarVertical.h"
#include "helper/ui/RatioPlacerUI.h"
#include "helper/ui/SimpleIdleButton.h"
#include "helper/ui/SmoothNumberText.h"
#include "helper/ui/TextPoint.h"
#include "helper/ui/TimerUI.h"
#include "helper/ui/TutorialHandUI.h"
#include "helper/ui/VirtualJoystick.h"
#include "helper/ui/WidgetShowcase.h"
#include "helper/ui/dialogue/DialogueChoice.h"
#include "helper/ui/dialogue/DialogueManager.h"
#include "helper/ui/dialogue/DialogueQuestion.h"
#include "helper/ui/dialogue/DialogueRaw.h"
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
#include "helper/world/PositionClamper.h"
#include "helper/world/RandomBlinkFadeLight.h"
#include "helper/world/Rotator.h"
#include "helper/world/ScaleAnimationLoop.h"
#include "helper/world/SimpleMoveLoop1D.h"
#include "helper/world/TouchPlane.h"
#ifndef AC_NO_NAVIGATION
#include "helper/runner/RunnerDemo.h"
#include "helper/world/NavMeshAgent.h"
#include "helper/world/NavMeshSurface.h"
#endif

namespace Vesk::Helper {

using Engine::ComponentRegistry;

namespace {

// The widgets, the idle UI and the dialogue views, with the click handlers files bind by name.
void RegisterUIComponents() {
    // The template argument picks the class and the string is what a file must spell. A new UI
    // component needs its include at the top and one line of this form.
    ComponentRegistry::Register<UI::TutorialHandUI>("TutorialHandUI");
    ComponentRegistry::Register<UI::SmoothNumberText>("SmoothNumberText");
    ComponentRegistry::Register<UI::CurrencyPanel>("CurrencyPanel");
    ComponentRegistry::Register<UI::CurrencyParticle>("CurrencyParticle");
    ComponentRegistry::Register<UI::SimpleIdleButton>("SimpleIdleButton");
    ComponentRegistry::Register<IdleExample>("IdleExample");
    ComponentRegistry::Register<UI::BarUI>("BarUI");
    ComponentRegistry::Register<UI::BarCursorUI>("BarCursorUI");
    ComponentRegistry::Register<UI::RatioBarVertical>("RatioBarVertical");
    ComponentRegistry::Register<UI::RatioPlacerUI>("RatioPlacerUI");
    ComponentRegistry::Register<UI::CountdownText>("CountdownText");
    ComponentRegistry::Register<UI::TimerUI>("TimerUI");
    ComponentRegistry::Register<UI::TextPoint>("TextPoint");
    ComponentRegistry::Register<UI::InstagramPost>("InstagramPost");
    ComponentRegistry::Register<UI::LeaderboardUI>("LeaderboardUI");
    ComponentRegistry::Register<UI::LeaderboardInstanceUI>("LeaderboardInstanceUI");
    ComponentRegistry::Register<UI::GradientRawImage>("GradientRawImage");
    // The UI suffix keeps this name apart from World::RandomBlinkFadeLight, which
    // RegisterComponents registers; without it both would ask for one name.
    ComponentRegistry::Register<UI::RandomBlinkFadeLightUI>("RandomBlinkFadeLightUI");
    // The dialogue classes live one namespace deeper, but their names do not show it: a file says
    // DialogueManager, not Dialogue::DialogueManager.
    ComponentRegistry::Register<UI::Dialogue::DialogueManager>("DialogueManager");
    ComponentRegistry::Register<UI::Dialogue::DialogueRaw>("DialogueRaw");
    ComponentRegistry::Register<UI::Dialogue::DialogueQuestion>("DialogueQuestion");
    ComponentRegistry::Register<UI::Dialogue::DialogueChoice>("DialogueChoice");
    ComponentRegistry::Register<UI::WidgetShowcase>("WidgetShowcase");
    // A handler is registered for a class and a method name together. The string is what files
    // bind to, so it must stay as it is even when the C++ method is renamed. The lambda captures
    // nothing; the component to act on arrives as its argument.
    Engine::HandlerMethods::Add(typeid(UI::SimpleIdleButton), "OnClick", [](Engine::Component& button) {
        // static_cast does no run-time check: the call is valid only when the component really is
        // a SimpleIdleButton, so the type in typeid and the type in the cast must be changed
        // together.
        static_cast<UI::SimpleIdleButton&>(button).OnClick();
    });
    Engine::HandlerMethods::Add(typeid(UI::Dialogue::DialogueRaw), "OnArrowClick", [](Engine::Component& view) {
        static_cast<UI::Dialogue::DialogueRaw&>(view).OnArrowClick();
    });
    Engine::HandlerMethods::Add(typeid(UI::Dialogue::DialogueChoice), "OnChoiceClick", [](Engine::Component& choice) {
        static_cast<UI::Dialogue::DialogueChoice&>(choice).OnChoiceClick();
    });
    // WidgetShowcase registers its handlers itself, so they are not listed here.
    UI::WidgetShowcase::RegisterHandlers();
}

}  // namespace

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
    // FaderUI and, further down, VirtualJoystick are registered here and not in
    // RegisterUIComponents; adding either there as well would register its name twice.
    ComponentRegistry::Register<UI::FaderUI>("FaderUI");
    ComponentRegistry::Register<World::ScaleAnimationLoop>("ScaleAnimationLoop");
    ComponentRegistry::Register<World::Rotator>("Rotator");
    ComponentRegistry::Register<PrefabReferencer>("PrefabReferencer");
    ComponentRegistry::Register<FramePerSecond>("FramePerSecond");
    ComponentRegistry::Register<MouseOnPlane>("MouseOnPlane");
    ComponentRegistry::Register<LineOnPlane>("LineOnPlane");
    // The leading :: makes the lookup start in the global namespace, where DragNotifier and
    // ColliderButton are declared, instead of in Vesk::Helper.
    ComponentRegistry::Register<::DragNotifier>("DragNotifier");
    ComponentRegistry::Register<::ColliderButton>("ColliderButton");
    ComponentRegistry::Register<World::ColliderNotifier>("ColliderNotifier");
    ComponentRegistry::Register<World::DestructibleObject>("DestructibleObject");
    ComponentRegistry::Register<World::CollisionParticle>("CollisionParticle");
    ComponentRegistry::Register<World::LinearLoopSpawner>("LinearLoopSpawner");
    ComponentRegistry::Register<World::BermudaRope>("BermudaRope");
    ComponentRegistry::Register<World::BlinkEyeAnimationBlendShape>("BlinkEyeAnimationBlendShape");
    ComponentRegistry::Register<World::BSFaceAnimator>("BSFaceAnimator");
#ifndef AC_NO_NAVIGATION  // the web target has no navigation
    // The headers of these classes are included under the same condition, so registering them
    // outside it would not compile where AC_NO_NAVIGATION is defined.
    ComponentRegistry::Register<World::NavMeshSurface>("NavMeshSurface");
    ComponentRegistry::Register<World::NavMeshAgent>("NavMeshAgent");
#endif
    ComponentRegistry::Register<TPS::TPSCamera>("TPSCamera");
    ComponentRegistry::Register<TPS::WorldCharacter>("WorldCharacter");
    ComponentRegistry::Register<TPS::WorldCharacterAnimator>("WorldCharacterAnimator");
    ComponentRegistry::Register<TPS::CharacterLimbAnimator>("CharacterLimbAnimator");
    ComponentRegistry::Register<Runner::RunnerCharacter>("RunnerCharacter");
    ComponentRegistry::Register<Runner::RunnerInput>("RunnerInput");
#ifndef AC_NO_NAVIGATION  // the web target has no navigation
    // RunnerDemo needs the guard because its header is included only with navigation;
    // RunnerCharacter and RunnerInput above are registered in both builds.
    ComponentRegistry::Register<Runner::RunnerDemo>("RunnerDemo");
#endif
    ComponentRegistry::Register<UI::VirtualJoystick>("VirtualJoystick");
    // RegisterUIComponents is local to this source file, so this call is the only way its classes
    // and handlers get registered.
    RegisterUIComponents();
}

}  // namespace Vesk::Helper
