/*
 * Drives one blip frame by frame: place it, fade it, then move the tutorial hand onto it if it
 * carries the hand. The hand and its prompt belong to the combat manager and are shared, so the
 * static Tutorial flag lets one blip claim them, and that blip gives them back when tapped.
 */
#include "game/AirRadarIndicator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/AirCombatManager.h"
#include "game/F16Player.h"
#include "game/GameTrace.h"
#include "helper/GameUtility.h"

using Vesk::Helper::GameUtility;

void AirRadarIndicator::Describe(Engine::FieldTable& fields) {
    fields.Add("_locationMultiplier", &AirRadarIndicator::_locationMultiplier)
        .Add("_opacityDecrement", &AirRadarIndicator::_opacityDecrement)
        .Add("_spriteRenderer", &AirRadarIndicator::_spriteRenderer)
        .Add("_opacity", &AirRadarIndicator::_opacity);
}

void AirRadarIndicator::FullOpacity() { _opacity = 1.0f; }

void AirRadarIndicator::Start() {
    AirCombatManager& manager = AirCombatManager::Instance();
    // Blips started during the dogfight leave the flag alone, so the hand is still free for the
    // radar phase.
    if (Tutorial || !manager.IsRadarPhaseStarted()) {
        return;
    }
    if (manager.TapToEnemiesGO) {
        manager.TapToEnemiesGO->SetActive(true);
    }
    if (manager.HandImage) {
        manager.HandImage->SetEnabled(true);
    }
    Tutorial = true;
    _hand = true;
}

void AirRadarIndicator::Update() {
    // Placed first, so the hand follows this frame's position and not the last one's.
    PlaceOnMap();
    Fade();
    if (_hand) {
        PointHandAtBlip();
    }
}

void AirRadarIndicator::PlaceOnMap() {
    if (!Target || !Main) {
        return;
    }
    const Engine::Vector3 offset = Target->Position() - Main->Position();
    // World x and z become map x and y, and height is dropped: at 0.1, an offset of (50, 20, 100)
    // lands at (5, 10).
    Transform().SetLocalPosition({_locationMultiplier * offset.x, _locationMultiplier * offset.z, 0.0f});
}

void AirRadarIndicator::Fade() {
    // At a decrement of 1, a frame of 0.02 seconds takes 1.0 to 0.98; the clamp stops the fade at
    // zero.
    _opacity = std::clamp(_opacity - Engine::Time::DeltaTime() * _opacityDecrement, 0.0f, 1.0f);
    if (_spriteRenderer) {
        GameUtility::ChangeAlphaSprite(*_spriteRenderer, _opacity);
    }
}

void AirRadarIndicator::PointHandAtBlip() {
    const AirCombatManager& manager = AirCombatManager::Instance();
    if (!manager.HandImage || !manager.Canvas) {
        return;
    }
    auto* hand = manager.HandImage->GetComponent<Engine::RectTransform>();
    const auto* canvasRect = manager.Canvas->GetComponent<Engine::RectTransform>();
    if (hand != nullptr && canvasRect != nullptr) {
        hand->SetAnchoredPosition(GameUtility::GetCanvasPositionFromWorldPosition(Transform().Position(), *canvasRect));
    }
}

void AirRadarIndicator::OnPointerTap() {
    TraceGameEvent("blip_tapped", [&] {
        return nlohmann::json{{"blip", Name()}, {"target", Target ? Target->Name() : std::string()}};
    });
    F16Player::Instance().GenerateHomingMissile(Target);
    // Other blips fire too but leave the hand where it is.
    if (_hand) {
        HideHand();
    }
}

void AirRadarIndicator::HideHand() {
    // Tutorial stays true, so no later blip shows the hand again.
    _hand = false;
    AirCombatManager& manager = AirCombatManager::Instance();
    if (manager.TapToEnemiesGO) {
        manager.TapToEnemiesGO->SetActive(false);
    }
    if (manager.HandImage) {
        manager.HandImage->SetEnabled(false);
    }
}
