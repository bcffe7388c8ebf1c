#include "helper/SceneLoader.h"

#include <utility>

#include "engine/core/RoutineAwaiters.h"
#include "engine/core/SceneManager.h"
#include "helper/ui/FaderUI.h"

namespace Vesk::Helper {

void SceneLoader::LoadScene(std::string sceneName) { StartRoutine(LoadSceneCo(std::move(sceneName))); }

Engine::Routine SceneLoader::LoadSceneCo(std::string sceneName) {
    if (passingScene_) {
        co_return;
    }
    passingScene_ = true;
    if (UI::FaderUI* fader = UI::FaderUI::Instance()) {
        co_await fader->CloseTheater();
    } else {
        co_await Engine::NextFrame{};
    }
    // Cleared first, so that a name missing from the build list (the load throws) blocks no
    // later request.
    passingScene_ = false;
    Engine::SceneManager::LoadScene(sceneName);
}

}  // namespace Vesk::Helper
