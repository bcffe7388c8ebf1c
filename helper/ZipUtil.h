#pragma once
// Archive facade. This build has no archive support: every operation does nothing.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Helper {

class ZipUtil {
public:
    ZipUtil() = delete;

    static void Unzip(std::string_view zipFilePath, std::string_view location);
    static void Zip(std::string_view zipFileName, std::span<const std::string> files);
    // Always empty: no archive is written and no names are returned.
    static std::optional<std::vector<std::string>> ZipDirectoryContents(std::string_view zipFileName,
                                                                        std::string_view directoryPath);
};

}  // namespace Vesk::Helper
