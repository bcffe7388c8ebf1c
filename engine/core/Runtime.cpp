/*
 * Advances the engine frame by frame, handing control in a fixed order to the clock, the added
 * systems, the world and the routine scheduler. One process-wide state holds the system list and
 * the flags for quitting and validating. RunSeconds converts time to a frame count for RunFrames,
 * which calls Step until the count is reached or a quit is asked for. Within Step the order
 * matters, as later phases work on what earlier ones left behind.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

struct RuntimeState {
    std::vector<EngineSystem*> systems;
    bool inFrame = false;
    bool quit = false;
    bool validate = false;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// Runs one system phase, then the routines that a completion in it woke.
template <class Phase>
void RunSystems(Phase phase) {
    auto& systems = State().systems;
    // Indexing and reading size() anew lets a system call AddSystem during a phase: push_back may
    // reallocate, which would invalidate iterators, and the newcomer still takes part in this
    // phase.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        (systems[i]->*phase)();
    }
    RoutineScheduler::Instance().ResumeWoken();
}

// Clears the flag in its destructor so that it also falls when an exception leaves Step, such as
// BeginFrame refusing a negative delta.
class FrameScope {
public:
    FrameScope() { State().inFrame = true; }
    ~FrameScope() { State().inFrame = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

}  // namespace

void Runtime::Step(float unscaledDelta) {
    const FrameScope frame;
    World& world = World::Instance();
    RoutineScheduler& routines = RoutineScheduler::Instance();

    Time::BeginFrame(unscaledDelta);
    RunSystems(&EngineSystem::ReadInput);
    world.RunStart();
    routines.ResumeWoken();
    // May run no step or several. From a fresh start with 1/60 s frames at time scale 1, the first
    // frame reaches 0.0167 s and runs none; the second reaches 0.0333 s and runs one.
    while (Time::NextFixedStep()) {
        world.RunFixedUpdate();
        routines.ResumeWoken();
        RunSystems(&EngineSystem::SimulatePhysics);
        RunSystems(&EngineSystem::ReportContacts);
        routines.ResumePhysicsStep();
        Time::EndFixedStep();
    }
    world.RunStart();
    routines.ResumeWoken();
    world.RunUpdate();
    routines.ResumeWoken();
    routines.ResumeFrame();
    RunSystems(&EngineSystem::AdvanceTweens);
    world.RunLateUpdate();
    routines.ResumeWoken();
    RunSystems(&EngineSystem::Render);
    routines.ResumeEndOfFrame();
    RunSystems(&EngineSystem::EndFrame);
    world.RunDueDestroys();
    routines.ResumeWoken();
    if (SceneManager::RunPendingLoad()) {
        // Destroys asked for while the new scene woke (a duplicate singleton) end this frame too.
        world.RunDueDestroys();
    }
    routines.ResumeWoken();
    world.Collect();
    if (State().validate) {
        world.Validate();
        routines.Validate();
    }
}

void Runtime::RunFrames(std::int64_t frames, float frameTime) {
    // A quit asked for before this call is dropped. One asked for during a frame lets that frame
    // finish, as the flag is read only between frames.
    State().quit = false;
    for (std::int64_t i = 0; i < frames && !State().quit; ++i) {
        Step(frameTime);
    }
}

// Rounds up, so part of a frame costs a whole one: 2.01 s at 1/60 s is about 120.6 and gives 121
// frames. frameTime must be above zero.
std::int64_t Runtime::FramesFor(double seconds, float frameTime) {
    // The small allowance keeps 2 s at 1/60 s per frame at 120 frames despite rounding.
    return static_cast<std::int64_t>(std::ceil(seconds / frameTime - 1e-6));
}

void Runtime::RunSeconds(double seconds, float frameTime) { RunFrames(FramesFor(seconds, frameTime), frameTime); }

bool Runtime::InFrame() { return State().inFrame; }

void Runtime::Quit() { State().quit = true; }

bool Runtime::QuitRequested() { return State().quit; }

void Runtime::SetValidate(bool validate) { State().validate = validate; }

bool Runtime::Validating() { return State().validate; }

// Duplicates are not checked: a system added twice runs twice per phase, and RemoveSystem drops
// both entries at once.
void Runtime::AddSystem(EngineSystem& system) { State().systems.push_back(&system); }

void Runtime::RemoveSystem(EngineSystem& system) { std::erase(State().systems, &system); }

// The span views the live list, so adding or removing a system can invalidate it.
std::span<EngineSystem* const> Runtime::Systems() { return State().systems; }

// Objects go first, so that routines, load requests or time scale changes coming from their
// destroy callbacks are wiped by the resets that follow. The validate flag is kept.
void Runtime::Reset() {
    World& world = World::Instance();
    world.DestroyScene(true);
    world.Collect();
    RoutineScheduler::Instance().StopEverything();
    SceneManager::Reset();
    Time::Reset();
    State().quit = false;
    for (EngineSystem* system : State().systems) {
        system->WorldReset();
    }
}

}  // namespace Engine
