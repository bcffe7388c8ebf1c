/*
 * Fills two engine tables that work by name. One maps each string to a component class; the other
 * ties a handler name, together with the type it belongs to, to a lambda that calls the matching
 * method of AirCombatManager. Scene data refers to these strings, so a class can be renamed freely
 * in C++ while its string has to stay as the data spells it.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/HandlerMethods.h"
#include "game/AirCombatLevel.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/AirRadarIndicator.h"
#include "game/AirRadarLine.h"
#include "game/AutoPilot.h"
#include "game/BulletBase.h"
#include "game/F16CrosshairUI.h"
#include "game/F16Enemy.h"
#include "game/F16Player.h"
#include "game/FPSRotate.h"
#include "game/HomingMissile.h"
#include "game/LevelLabel.h"
#include "game/LevelReport.h"
#include "game/ParticleGenerator.h"
#include "game/PlayerJetTarget.h"

using Engine::ComponentRegistry;

// Every component of the game, by name.
void RegisterGameComponents() {
    // The string and the template argument are independent: a new component needs its include
    // above and a line here before files can name it.
    ComponentRegistry::Register<AirCombatLevel>("AirCombatLevel");
    ComponentRegistry::Register<AirCombatManager>("AirCombatManager");
    ComponentRegistry::Register<AirRadar>("AirRadar");
    ComponentRegistry::Register<AirRadarIndicator>("AirRadarIndicator");
    ComponentRegistry::Register<AirRadarLine>("AirRadarLine");
    ComponentRegistry::Register<AutoPilot>("AutoPilot");
    ComponentRegistry::Register<BulletBase>("BulletBase");
    ComponentRegistry::Register<F16CrosshairUI>("F16CrosshairUI");
    ComponentRegistry::Register<F16Enemy>("F16Enemy");
    ComponentRegistry::Register<F16Player>("F16Player");
    ComponentRegistry::Register<FPSRotate>("FPSRotate");
    ComponentRegistry::Register<HomingMissile>("HomingMissile");
    ComponentRegistry::Register<LevelLabel>("LevelLabel");
    ComponentRegistry::Register<LevelReport>("LevelReport");
    ComponentRegistry::Register<ParticleGenerator>("ParticleGenerator");
    ComponentRegistry::Register<PlayerJetTarget>("PlayerJetTarget");
    // The buttons' click handlers that scene files bind by name.
    Engine::HandlerMethods::Add(typeid(AirCombatManager), "OnNextButtonClick", [](Engine::Component& manager) {
        // The cast is unchecked. It relies on the handler being run with a component of the type
        // given by typeid in the same entry, so change both together.
        static_cast<AirCombatManager&>(manager).OnNextButtonClick();
    });
    Engine::HandlerMethods::Add(typeid(AirCombatManager), "OnTryAgainButtonClick", [](Engine::Component& manager) {
        static_cast<AirCombatManager&>(manager).OnTryAgainButtonClick();
    });
}
