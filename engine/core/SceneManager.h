#pragma once
// The build list (index -> scene; 0 is the start-up scene) and scene loading. A load asked
// during a frame happens at that frame's end: every object not marked to survive is destroyed,
// then the new scene's objects are created; they get their first frame on the next frame. After
// every load the preferences are saved.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneDefinition.h"

namespace Engine {

class SceneManager {
public:
    SceneManager() = delete;

    static void SetBuildList(std::vector<SceneDefinition> scenes);
    // Appends a scene; returns its build index.
    static int AddScene(SceneDefinition scene);
    static int SceneCount();
    // The build index of the scene called name, or -1 when the build list has none.
    static int BuildIndexOf(std::string_view name);
    // The scenes' names in build index order.
    static std::vector<std::string> SceneNames();

    // Throws Base::ArgumentOutOfRangeException / Base::ArgumentException for a scene not in the
    // build list. The last request of a frame wins.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static Scene ActiveScene();

    // Loads at once (start-up, before the first frame).
    static void LoadSceneNow(int buildIndex);
    // Runs a requested load; called by the frame loop at the end of the frame. True when a
    // scene was loaded.
    static bool RunPendingLoad();
    // Forgets the build list, the active scene and any request.
    static void Reset();
};

}  // namespace Engine
