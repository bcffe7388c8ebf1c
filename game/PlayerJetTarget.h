#pragma once
// Aims the homing missile on its object, or on the nearest parent with one, at the player's jet
// when the missile is activated. A level template cannot name the game scene's jet, so its
// incoming missiles carry this (on a child of a placed missile template) instead of a designer-set
// target.
#include "engine/core/Component.h"

class PlayerJetTarget : public Engine::Component {
public:
    static void Describe(Engine::FieldTable&) {}

protected:
    void Awake() override;
};
