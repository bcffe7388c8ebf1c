#pragma once
// Templates by path: "levels/level01" is the file templates/levels/level01.json under the assets
// folder, loaded on first use into a Prefab that lives until Clear.
#include <string_view>

#include "engine/core/Prefab.h"

namespace Engine {

class TemplateLibrary {
public:
    TemplateLibrary() = delete;

    // Throws SceneFileError when the file is missing or bad, or when loading it needs itself
    // (templates whose fields name each other in a cycle). A failed template is not kept.
    static const Prefab& Get(std::string_view path);
    // Forgets every loaded template; handles to their objects test false.
    static void Clear();
};

}  // namespace Engine
