/*
 * Creates the folder in the constructor and deletes it in the destructor, so its life is that of
 * the object. Copying is disabled, since two owners would delete the same folder.
 */
#pragma once
// A fresh folder under the system temporary folder, removed with everything in it.
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace Engine::Testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ac-services-XXXXXX").string();
        // Replaces the X characters in place, so `pattern` holds the real name afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        }
        path_ = pattern;
    }
    ~TempFolder() {
        // Taking an error code keeps remove_all from throwing filesystem errors out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Engine::Testing
