#pragma once
// Checks the build list, every scene (scenes/**/*.json) and every template
// (templates/**/*.json) of an assets folder, as loading them would, without waking anything.
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class AssetValidator {
public:
    AssetValidator() = delete;

    struct Report {
        int filesChecked = 0;
        // One message per bad file, with its location, in path order.
        std::vector<std::string> errors;
    };

    // Uses root as the assets folder meanwhile; loaded templates are forgotten afterwards.
    static Report Validate(const std::filesystem::path& root);
};

}  // namespace Engine
