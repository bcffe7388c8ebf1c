#pragma once
// What a player sees of the game scene: the director, the win and lose screens with their
// buttons, the radar's map of blips and the crosshair. The objects are found by their names in
// the game scene once per load; outside the game scene there is nothing.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

class AirCombatManager;
class F16CrosshairUI;

class PlayScreen {
public:
    static constexpr std::string_view WinScreenName = "Win Screen";
    static constexpr std::string_view LoseScreenName = "Lose Screen";
    static constexpr std::string_view NextButtonName = "Next Button";
    static constexpr std::string_view TryAgainButtonName = "Try Again Button";
    static constexpr std::string_view RadarMapName = "Radar Map";

    // Looks the objects up again when a new game scene has started; false while no game scene
    // (no director) is loaded. `changed` tells whether this call found a new scene.
    bool Refresh(bool& changed);

    AirCombatManager* Director() const { return director_.Get(); }
    F16CrosshairUI* Crosshair() const;
    bool WinShown() const { return Shown(winScreen_); }
    bool LoseShown() const { return Shown(loseScreen_); }
    Engine::GameObject* NextButton() const { return Shown(nextButton_) ? nextButton_.Get() : nullptr; }
    Engine::GameObject* TryAgainButton() const { return Shown(tryAgainButton_) ? tryAgainButton_.Get() : nullptr; }
    // The container of the blips, or null.
    Engine::Transform* RadarMap() const { return radarMap_.Get(); }

    // The centre of a UI element on the screen, in pixels.
    static Engine::Vector2 ScreenCentre(const Engine::GameObject& element);

private:
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

    Engine::Ref<AirCombatManager> director_;
    Engine::Ref<Engine::GameObject> winScreen_;
    Engine::Ref<Engine::GameObject> loseScreen_;
    Engine::Ref<Engine::GameObject> nextButton_;
    Engine::Ref<Engine::GameObject> tryAgainButton_;
    Engine::Ref<Engine::Transform> radarMap_;
};
