/*
 * Sets the target once, on waking, so a later SetTarget replaces it; without a missile nothing
 * happens.
 */
#include "game/PlayerJetTarget.h"

#include "engine/core/GameObject.h"
#include "game/F16Player.h"
#include "game/HomingMissile.h"

void PlayerJetTarget::Awake() {
    if (auto* missile = GetComponentInParent<HomingMissile>()) {
        missile->SetTarget(Engine::Ref<Engine::Transform>(&F16Player::Instance().Transform()));
    }
}
