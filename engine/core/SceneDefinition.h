#pragma once
// One entry of the build list: a scene's name and what creates its objects.
#include <functional>
#include <string>

namespace Engine {

struct SceneDefinition {
    std::string name;
    // Creates the scene's objects; they wake together when it returns.
    std::function<void()> build;
};

}  // namespace Engine
