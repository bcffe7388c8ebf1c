#pragma once
// The loaded scene as the scene manager reports it.
#include <string>

namespace Engine {

struct Scene {
    std::string name;
    int buildIndex = -1;

    bool IsValid() const { return buildIndex >= 0; }
};

}  // namespace Engine
