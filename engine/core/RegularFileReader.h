#pragma once
// Reads a whole file that outside hands may have replaced: only a regular file, never through a
// symbolic link in its last component, never more than a given size. A FIFO or a device is
// refused without blocking or reading from it.
#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

class RegularFileReader {
public:
    enum class Status { Read, Missing, Refused };

    struct Result {
        Status status = Status::Missing;
        std::string bytes;    // the content when Read
        std::string problem;  // what is wrong when Refused ("it is a symbolic link", ...)
    };

    RegularFileReader() = delete;

    // Missing when nothing is at the path (or a folder on the way is missing).
    static Result Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace Engine
