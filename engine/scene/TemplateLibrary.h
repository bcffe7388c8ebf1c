#pragma once
// Templates by path: "levels/level01" is the file templates/levels/level01.json under the assets
// folder, loaded on first use into a LoadedTemplate that lives until Clear.
#include <cstddef>
#include <string_view>

#include "engine/scene/LoadedTemplate.h"

namespace Engine {

class TemplateLibrary {
public:
    TemplateLibrary() = delete;

    // Templates loading at once (one placing or naming the next) at most.
    static constexpr std::size_t MaxNesting = 32;

    // Throws SceneFileError when the file is missing or bad, when loading it needs itself
    // (templates that place or name each other in a cycle; the message shows the cycle) or
    // when templates nest deeper than MaxNesting. A failed template is not kept.
    static const LoadedTemplate& Get(std::string_view path);
    // Forgets every loaded template; handles to their objects test false.
    static void Clear();
};

}  // namespace Engine
