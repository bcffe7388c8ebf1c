#pragma once
#include <cstddef>
#include <string_view>

namespace Engine {

// Drops the namespaces and classes in front of a C++ type's last name; those inside template
// arguments stay ("Engine::Ref<Engine::Camera>" → "Ref<Engine::Camera>").
constexpr std::string_view UnqualifiedName(std::string_view name) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') {
            start = i + 2;
        }
    }
    return name.substr(start);
}

}  // namespace Engine
