#pragma once
// The start-up scene's component: sets up the publisher's SDK, waits half a second of game
// time and loads build index 1 (the game scene).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class HCStarter : public Engine::Component {
public:
    static constexpr float LoadDelay = 0.5f;
    static constexpr int GameSceneIndex = 1;

protected:
    void Start() override;

private:
    Engine::Routine StartUp();
};
