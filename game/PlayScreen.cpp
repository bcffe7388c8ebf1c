/*
 * Caches the objects of the game scene that show its state, using the registered director as the
 * sign of which scene is loaded. Refresh has to run before the accessors are used, since it alone
 * fills the references, and it searches by name again when the director changes.
 */
#include "game/PlayScreen.h"

#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/AirCombatManager.h"
#include "game/AirRadar.h"
#include "game/F16CrosshairUI.h"

namespace {

// The first object of that name at or below `root`, active or not, depth first.
Engine::GameObject* FindBelow(Engine::Transform& root, std::string_view name) {
    if (root.GameObject().Name() == name) return &root.GameObject();
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (Engine::GameObject* found = FindBelow(root.GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

bool PlayScreen::Refresh(bool& changed) {
    changed = false;
    AirCombatManager* director = AirCombatManager::Registered();
    if (director == nullptr) {
        director_ = nullptr;
        return false;
    }
    // The same live director means the same scene, so the searches below are skipped.
    if (director_.Get() == director && director_) return true;
    changed = true;
    director_ = director;
    // Cleared first because the canvas, the radar or a named object may be absent, and a reference
    // from the previous scene must not linger.
    winScreen_ = nullptr;
    loseScreen_ = nullptr;
    nextButton_ = nullptr;
    tryAgainButton_ = nullptr;
    radarMap_ = nullptr;
    if (director->Canvas) {
        Engine::Transform& hud = director->Canvas->Transform();
        winScreen_ = FindBelow(hud, WinScreenName);
        loseScreen_ = FindBelow(hud, LoseScreenName);
        nextButton_ = FindBelow(hud, NextButtonName);
        tryAgainButton_ = FindBelow(hud, TryAgainButtonName);
    }
    if (AirRadar* radar = AirRadar::Registered()) {
        if (Engine::GameObject* map = FindBelow(radar->Transform(), RadarMapName)) radarMap_ = &map->Transform();
    }
    return true;
}

F16CrosshairUI* PlayScreen::Crosshair() const { return director_ ? F16CrosshairUI::Registered() : nullptr; }

Engine::Vector2 PlayScreen::ScreenCentre(const Engine::GameObject& element) {
    const auto* rect = element.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return {};
    const Engine::Rect screen = rect->ScreenRect();
    // With x = 100 and width = 200 the centre is at x = 200.
    return {screen.x + 0.5f * screen.width, screen.y + 0.5f * screen.height};
}
