/*
 * Keeps the list of loadable scenes, the active scene and at most one pending load request. Both
 * LoadScene overloads only check and record an index. RunPendingLoad later takes that request and
 * passes it to LoadSceneNow, which does the actual switch: old objects out, active scene set, new
 * objects built, preferences saved.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct SceneState {
    std::vector<SceneDefinition> buildList;
    Scene active;
    std::optional<int> requested;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// Valid indices run from 0 to SceneCount() - 1, so an empty build list refuses every index.
void CheckIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneManager::SceneCount()) {
        throw Base::ArgumentOutOfRangeException(
            "Scene build index " + std::to_string(buildIndex) + " is not in the build list.", "buildIndex");
    }
}

}  // namespace

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) { State().buildList = std::move(scenes); }

int SceneManager::AddScene(SceneDefinition scene) {
    auto& list = State().buildList;
    list.push_back(std::move(scene));
    return static_cast<int>(list.size()) - 1;
}

int SceneManager::SceneCount() { return static_cast<int>(State().buildList.size()); }

// Names are compared exactly, and among duplicates the lowest index wins.
int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = State().buildList;
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const SceneDefinition& scene) { return scene.name == name; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const SceneDefinition& scene : State().buildList) {
        names.push_back(scene.name);
    }
    return names;
}

void SceneManager::LoadScene(int buildIndex) {
    CheckIndex(buildIndex);
    State().requested = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        throw Base::ArgumentException("No scene named \"" + std::string(name) + "\" is in the build list.", "name");
    }
    State().requested = index;
}

Scene SceneManager::ActiveScene() { return State().active; }

void SceneManager::LoadSceneNow(int buildIndex) {
    // Checked before anything is destroyed, so a bad index leaves the current scene standing. This
    // also catches a recorded request that a later SetBuildList made invalid.
    CheckIndex(buildIndex);
    SceneState& state = State();
    World::Instance().DestroyScene(false);
    // This refers into the build list, so the list must not change while build runs.
    const SceneDefinition& scene = state.buildList[static_cast<std::size_t>(buildIndex)];
    // Set before build runs, so code called from it already sees the new scene through
    // ActiveScene.
    state.active = Scene{scene.name, buildIndex};
    if (Trace::IsOpen()) {
        Trace::Write("scene_load", {{"name", scene.name}, {"index", buildIndex}});
    }
    // A scene without a build function is allowed and simply creates nothing. The block ends the
    // batch before the save below.
    if (scene.build) {
        CreationBatch batch;
        scene.build();
    }
    // A moment to persist the preferences: a kill later loses only what changes after it.
    PlayerPrefs::Save();
}

bool SceneManager::RunPendingLoad() {
    SceneState& state = State();
    if (!state.requested) {
        return false;
    }
    // The request is cleared before loading: a LoadScene call made while the new scene builds then
    // survives for the next frame's end, and a load that throws is not repeated every frame.
    const int index = *std::exchange(state.requested, std::nullopt);
    // A failed load is logged and the run goes on with whatever was created by then. The result is
    // still true, so the caller also runs the destroys asked for during the attempt.
    try {
        LoadSceneNow(index);
    } catch (const std::exception& exception) {
        Debug::LogException(exception, "Loading scene " + std::to_string(index));
    }
    return true;
}

void SceneManager::Reset() { State() = SceneState{}; }

}  // namespace Engine
