#pragma once
// The frame loop. One frame, in order:
//   1. input (systems' ReadInput)
//   2. Start of newly started components (those created or loaded since the last frame), so
//      that they take part in this frame's physics steps
//   3. physics steps, as many as the game time needs; each: FixedUpdate, simulation, contact
//      callbacks, then routines waiting for the physics step
//   4. Start of the components started during the physics steps
//   5. Update
//   6. routines waiting for the next frame or for seconds
//   7. tweens (systems' AdvanceTweens)
//   8. LateUpdate
//   9. rendering (systems' Render)
//  10. routines waiting for the end of the frame, then systems' EndFrame
//  11. deferred and timed destroys
//  12. a requested scene load
// Routines woken by a completion resume right after the phase in which it happened.
#include <cstdint>
#include <span>

namespace Engine {

class EngineSystem;

class Runtime {
public:
    Runtime() = delete;

    static constexpr float DefaultFrameTime = 1.0f / 60.0f;

    // Runs one frame that took unscaledDelta seconds.
    static void Step(float unscaledDelta = DefaultFrameTime);
    static void RunFrames(std::int64_t frames, float frameTime = DefaultFrameTime);
    // Frames of frameTime until at least `seconds` of unscaled time have passed.
    static void RunSeconds(double seconds, float frameTime = DefaultFrameTime);
    // How many frames of frameTime RunSeconds runs.
    static std::int64_t FramesFor(double seconds, float frameTime);
    static bool InFrame();

    // Ends the loop of RunFrames / RunSeconds after the current frame.
    static void Quit();
    static bool QuitRequested();

    // Systems run in the order they were added (the engine context adds its own in its written
    // order); the caller keeps them alive until removed.
    static void AddSystem(EngineSystem& system);
    static void RemoveSystem(EngineSystem& system);
    // The added systems in the order each phase runs them.
    static std::span<EngineSystem* const> Systems();

    // Validate mode (tests): after every frame the world's and the routine scheduler's structures
    // are walked, and a broken invariant aborts the run with its description.
    static void SetValidate(bool validate);
    static bool Validating();

    // Tears the world down (every object destroyed with its callbacks, routines stopped,
    // scenes forgotten, time back to zero) so that the next run starts clean. Systems stay
    // added and are told through WorldReset.
    static void Reset();
};

}  // namespace Engine
