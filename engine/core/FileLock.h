#pragma once
// An advisory lock (flock) on a lock file, held until the object is destroyed, so that two
// running copies of the program notice each other. The lock file is created when missing and
// never removed; a symbolic link or anything but a regular file there is not used.
#include <filesystem>
#include <string>

namespace Engine {

class FileLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    // Tries once, without waiting.
    static FileLock TryAcquire(const std::filesystem::path& path);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    State GetState() const { return state_; }
    // Why the lock is unavailable (empty otherwise).
    const std::string& Problem() const { return problem_; }

private:
    FileLock(State state, int fd, std::string problem);

    State state_;
    int fd_;
    std::string problem_;
};

}  // namespace Engine
