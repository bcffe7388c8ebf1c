#pragma once
// What a routine can wait for besides completions and other routines. Each resumes at its
// point of the frame: Seconds, SecondsRealtime and NextFrame after Update (always in a later
// frame than the one they were awaited in), EndOfFrame after rendering (the same frame when
// awaited before it), PhysicsStep after the next physics step's contacts.
#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

namespace Engine {

// Scaled game time: resumes at the first frame whose game time reaches now + seconds.
class Seconds {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// As Seconds, in unscaled time (runs on while the time scale is 0).
class SecondsRealtime {
public:
    explicit SecondsRealtime(float seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

class NextFrame {
public:
    NextFrame() = default;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

class EndOfFrame {
public:
    EndOfFrame() = default;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

class PhysicsStep {
public:
    PhysicsStep() = default;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

}  // namespace Engine
