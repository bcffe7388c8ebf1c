/*
 * Reads a whole file into memory, refusing symbolic links, anything but regular files, and content
 * over a byte limit. Read opens the path and owns the descriptor, while ReadOpen checks and reads
 * it. Problems come back as a Result with a text, not as exceptions for failed system calls.
 */
#include "engine/core/RegularFileReader.h"

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

using Result = RegularFileReader::Result;
using Status = RegularFileReader::Status;

Result Refused(std::string problem) { return Result{Status::Refused, {}, std::move(problem)}; }

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string TooLarge(std::size_t maxBytes) {
    return "it is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

// Reads at most maxBytes + 1 bytes, so that a file grown since it was measured shows as too large.
Result ReadOpen(int fd, std::size_t maxBytes) {
    struct stat info {};
    // Examines the open descriptor rather than the path, so the file checked is the file read.
    if (::fstat(fd, &info) != 0) return Refused("it cannot be examined: " + ErrorText(errno));
    if (!S_ISREG(info.st_mode)) return Refused("it is not a regular file");
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Refused(TooLarge(maxBytes));

    // The spare byte lets the loop notice growth: a 10-byte file gets an 11-byte buffer, and
    // filling it means more data arrived.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            return Refused("it cannot be read: " + ErrorText(errno));
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
        // With a limit of 100, an 11-byte buffer grows to 22, 44, 88 and then 101, where the loop
        // ends.
        if (filled == bytes.size() && filled <= maxBytes) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    if (filled > maxBytes) return Refused(TooLarge(maxBytes));
    bytes.resize(filled);
    return Result{Status::Read, std::move(bytes), {}};
}

}  // namespace

Result RegularFileReader::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOFOLLOW makes a
    // link as the last path component fail with ELOOP.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Result{};
        if (error == ELOOP) return Refused("it is a symbolic link");
        return Refused("it cannot be opened: " + ErrorText(error));
    }
    // ReadOpen returns from many places, so the descriptor is closed once here.
    Result result = ReadOpen(fd, maxBytes);
    ::close(fd);
    return result;
}

}  // namespace Engine
