/*
 * Picks the player data folder from environment variables in a fixed order of preference and
 * creates it.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

// Maps an unset variable to empty text, so callers treat unset and empty alike.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

std::filesystem::path ChooseFolder() {
    if (const auto own = Environment("AIRCOMBAT_DATA_DIR"); !own.empty()) {
        return own;
    }
    // An empty path is not absolute, so an unset variable falls through to HOME.
    if (const std::filesystem::path xdg(Environment("XDG_DATA_HOME")); xdg.is_absolute()) {
        return xdg / "aircombat";
    }
    if (const auto home = Environment("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "aircombat";
    }
    return "aircombat-data";
}

}  // namespace

std::filesystem::path Paths::UserDataFolder() {
    std::filesystem::path folder = ChooseFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error-code overload reports failure without throwing, and the path is returned even
    // then.
    if (error) {
        Debug::LogWarning("Cannot create the user data folder " + folder.string() + ": " + error.message() + ".");
    }
    return folder;
}

}  // namespace Engine
