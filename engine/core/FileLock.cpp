/*
 * Opens a lock file and takes an exclusive flock on its descriptor. The FileLock object owns that
 * descriptor: moves hand it over and leave -1 behind, so it is closed, and the lock given up,
 * once.
 */
#include "engine/core/FileLock.h"

#include <fcntl.h>
#include <unistd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Engine {

FileLock FileLock::TryAcquire(const std::filesystem::path& path) {
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_CLOEXEC keeps the descriptor, and
    // with it the lock, from passing to a program started with exec.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        return FileLock(State::Unavailable, -1, std::error_code(errno, std::generic_category()).message());
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileLock(State::Unavailable, -1, "it is not a regular file");
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return FileLock(State::Held, fd, {});
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return FileLock(State::HeldElsewhere, -1, {});
    return FileLock(State::Unavailable, -1, std::error_code(error, std::generic_category()).message());
}

FileLock::FileLock(State state, int fd, std::string problem) : state_(state), fd_(fd), problem_(std::move(problem)) {}

FileLock::FileLock(FileLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), problem_(std::move(other.problem_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // A lock this object already holds is released before it takes over the other one.
        if (fd_ >= 0) ::close(fd_);
        state_ = other.state_;
        fd_ = std::exchange(other.fd_, -1);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace Engine
