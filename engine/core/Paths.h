#pragma once
#include <filesystem>

namespace Engine {

class Paths {
public:
    Paths() = delete;

    // The folder for the player's data: $AIRCOMBAT_DATA_DIR when set, else
    // $XDG_DATA_HOME/aircombat (when absolute), else $HOME/.local/share/aircombat, else
    // ./aircombat-data. Created when missing; a failure to create it is logged as a warning.
    static std::filesystem::path UserDataFolder();
};

}  // namespace Engine
