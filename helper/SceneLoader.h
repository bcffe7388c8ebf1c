#pragma once
// Loads a scene by name behind the screen fader; a request made while one is under way is
// dropped.
#include <string>

#include "engine/core/Routine.h"
#include "helper/GenericSingleton.h"

namespace Vesk::Helper {

class SceneLoader : public GenericSingleton<SceneLoader> {
public:
    // Starts LoadSceneCo on the loader.
    void LoadScene(std::string sceneName);
    // Covers the screen (one frame's wait without a fader), then loads the scene. Runs on the
    // loader: a waiter that dies meanwhile does not cancel it.
    Engine::Routine LoadSceneCo(std::string sceneName);
    bool IsPassingScene() const { return passingScene_; }

private:
    bool passingScene_ = false;
};

}  // namespace Vesk::Helper
