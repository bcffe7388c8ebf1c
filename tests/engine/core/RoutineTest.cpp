/*
 * Pins how routines run, wait, nest, stop and fail. A routine runs inside StartRoutine up to its
 * first wait and is then resumed by later frames; results come out through pointers to test
 * variables or through the shared event list. The first tests cover waits on game time, real time
 * and frames, the middle ones nesting and the ways to stop, and the last ones failures and
 * completions. Counters and timestamps start at values that a resumed routine would change, so
 * "not resumed yet" can be told apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Completion.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineAwaiters.h"
#include "engine/core/Time.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// Empty on purpose: it only gives routines an owner.
class Host : public Component {};

Host& MakeHost(const std::string& name = "host") { return GameObject::Create(name).AddComponent<Host>(); }

// The start time is written before StartRoutine returns, so the caller can use it at once. Both
// targets must outlive the wait.
Routine WaitSeconds(float seconds, double* startedAt, double* resumedAt) {
    *startedAt = Time::GameTimeAsDouble();
    co_await Seconds(seconds);
    *resumedAt = Time::GameTimeAsDouble();
}

// Counts frames for ever.
Routine CountFrames(int* frames) {
    // Waits before counting, so the count equals the number of frames run since the start, not one
    // more.
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

// Takes the tag by value because the routine reads it again after waits, when the caller's string
// may be gone. With waitFrames at 0 it never suspends.
Routine Tagged(std::string tag, int waitFrames) {
    Record(tag, "begin");
    for (int i = 0; i < waitFrames; ++i) {
        co_await NextFrame{};
    }
    Record(tag, "end");
}

Routine AwaitNested() {
    Record("outer", "begin");
    co_await Tagged("inner", 2);
    Record("outer", "after inner");
    // A nested routine that ends without waiting costs no frame; the outer one carries straight
    // on.
    co_await Tagged("instant", 0);
    Record("outer", "end");
}

Routine AwaitHandle(RoutineHandle other) {
    co_await other;
    Record("waiter", "resumed");
}

// Holds only a reference, and one test destroys the completion during the wait, so nothing after
// the wait may touch it.
Routine AwaitCompletion(Completion& completion) {
    co_await completion;
    Record("completion", "resumed");
}

Routine Throwing(int* reached) {
    // Waits first so that the exception arises while a frame runs, not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("routine failure");
    ++*reached;
}

class RoutineTest : public CoreTest {};

TEST_F(RoutineTest, SecondsResumesAtTheFirstFrameWhoseGameTimeReachesTheTarget) {
    Host& host = MakeHost();
    // Moves the clock away from zero, so a wait measured from zero and not from its start would
    // end too early.
    Runtime::RunFrames(3);
    double startedAt = -1.0;
    double resumedAt = -1.0;
    host.StartRoutine(WaitSeconds(0.5f, &startedAt, &resumedAt));
    // Ends up holding the game time of the frame before the one that resumed the routine. Together
    // with resumedAt it brackets the target from both sides.
    double before = startedAt;
    while (resumedAt < 0.0) {
        before = Time::GameTimeAsDouble();
        Runtime::Step();
    }
    // Frame times are added up in floating point, so the clock may stand a hair below the target
    // on the right frame. The tolerance allows for that.
    EXPECT_GE(resumedAt + Time::kClockTolerance, startedAt + 0.5);
    EXPECT_LT(before, startedAt + 0.5) << "the frame before did not reach the target";
}

TEST_F(RoutineTest, SecondsMadeOfFloatFramesEndsOnTheFrameThatReachesThemUpToRounding) {
    // Three frames of 0.1f add up to a little less than 0.3f; the wait still ends on the third.
    Host& host = MakeHost();
    double startedAt = -1.0;
    double resumedAt = -1.0;
    host.StartRoutine(WaitSeconds(0.3f, &startedAt, &resumedAt));
    // Two frames reach 0.2, clearly short of 0.3, so the wait must still be pending.
    Runtime::RunFrames(2, 0.1f);
    EXPECT_EQ(resumedAt, -1.0) << "resumed before the clock reached the target";
    Runtime::Step(0.1f);
    EXPECT_NE(resumedAt, -1.0);
    EXPECT_NEAR(resumedAt - startedAt, 0.3, 1e-6);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesSecondsButNotNextFrameOrRealtime) {
    Host& host = MakeHost();
    double startedAt = 0.0;
    double resumedAt = -1.0;
    int frames = 0;
    // Set before the routines start, so the game clock stands still during the whole wait.
    Time::SetTimeScale(0.0f);
    host.StartRoutine(WaitSeconds(0.1f, &startedAt, &resumedAt));
    host.StartRoutine(CountFrames(&frames));
    // C++ has no local functions, so a static member of a local struct takes their place.
    struct Realtime {
        static Routine Run(bool* done) {
            co_await SecondsRealtime(0.1f);
            *done = true;
        }
    };
    bool realtimeDone = false;
    host.StartRoutine(Realtime::Run(&realtimeDone));
    // Thirty frames of 1/60 make half a second, well past the 0.1 seconds of the real-time wait.
    Runtime::RunFrames(30);
    EXPECT_EQ(resumedAt, -1.0);
    EXPECT_EQ(frames, 30);
    EXPECT_TRUE(realtimeDone);
    Time::SetTimeScale(1.0f);
    // Seven frames of 1/60 give about 0.117 seconds of game time, just past the 0.1 that the
    // frozen wait still needs.
    Runtime::RunFrames(7);
    EXPECT_GE(resumedAt, 0.1);
}

// This and the next three share one signature so that they fit the table of function pointers in
// the test below.
Routine WaitNoSeconds(std::int64_t* frame) {
    co_await Seconds(0.0f);
    *frame = Time::FrameCount();
}
Routine WaitAMillisecond(std::int64_t* frame) {
    co_await Seconds(0.001f);
    *frame = Time::FrameCount();
}
Routine WaitNoRealtimeSeconds(std::int64_t* frame) {
    co_await SecondsRealtime(0.0f);
    *frame = Time::FrameCount();
}
Routine WaitNextFrame(std::int64_t* frame) {
    co_await NextFrame{};
    *frame = Time::FrameCount();
}

TEST_F(RoutineTest, FrameWaitsAwaitedInUpdateResumeInALaterFrame) {
    // Seconds and NextFrame resume after Update: awaited from Update, even a wait of no time is
    // not due before the next frame.
    struct StartsInUpdate : Component {
        Routine (*wait)(std::int64_t* resumedFrame) = nullptr;
        std::int64_t startedFrame = -1;
        std::int64_t resumedFrame = -1;
        void Update() override {
            // Starts the wait once only. Hosts from earlier cases are still alive in later ones,
            // and this keeps them quiet.
            if (startedFrame < 0) {
                // Stored before the routine starts, so the frame compared later is the one in
                // which the wait began.
                startedFrame = Time::FrameCount();
                StartRoutine(wait(&resumedFrame));
            }
        }
    };
    struct Case {
        const char* name;
        Routine (*wait)(std::int64_t* resumedFrame);
    };
    const Case cases[] = {
        {"Seconds(0)", WaitNoSeconds},
        {"Seconds shorter than a frame", WaitAMillisecond},
        {"SecondsRealtime(0)", WaitNoRealtimeSeconds},
        {"NextFrame", WaitNextFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& host = GameObject::Create(c.name).AddComponent<StartsInUpdate>();
        // Set before the first step, because Update calls through this pointer.
        host.wait = c.wait;
        Runtime::Step();
        EXPECT_EQ(host.resumedFrame, -1) << "resumed in the frame it was awaited in";
        Runtime::Step();
        // Exactly one frame later: not in the same frame, and not delayed further either.
        EXPECT_EQ(host.resumedFrame, host.startedFrame + 1);
    }
}

TEST_F(RoutineTest, ACapturelessLambdaCalledThroughAFunctionPointerRunsOnItsStarter) {
    // Its closure (null under g++) is not taken for the routine's component.
    using Counter = Routine (*)(int* frames);
    // Without captures the lambda converts to a plain function pointer, so no closure object has
    // to outlive the waiting routine.
    const Counter count = [](int* frames) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++*frames;
        }
    };
    int frames = 0;
    Host& host = MakeHost();
    host.StartRoutine(count(&frames));
    Runtime::RunFrames(2);
    EXPECT_EQ(frames, 2);
    Object::DestroyImmediate(host.GameObject());
    Runtime::RunFrames(2);
    EXPECT_EQ(frames, 2) << "stopped with its starter's object";
}

TEST_F(RoutineTest, AwaitingANestedRoutineContinuesWhenItEnds) {
    Host& host = MakeHost();
    host.StartRoutine(AwaitNested());
    // Both begin events come from inside StartRoutine, before any frame has run.
    EXPECT_THAT(Events(), ElementsAre("outer:begin", "inner:begin"));
    Runtime::RunFrames(2);
    // The second frame ends the inner routine, and the outer one runs on to its end in that same
    // frame, passing through "instant" on the way.
    EXPECT_THAT(Events(), ElementsAre("outer:begin", "inner:begin", "inner:end", "outer:after inner", "instant:begin",
                                      "instant:end", "outer:end"));
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEndsOrStops) {
    for (const bool stopIt : {false, true}) {
        SCOPED_TRACE(stopIt);
        Events().clear();
        Host& host = MakeHost();
        const RoutineHandle worker = host.StartRoutine(Tagged("worker", 3));
        MakeHost("other").StartRoutine(AwaitHandle(worker));
        // The worker needs three frames, so after one it is still waiting and so is its waiter.
        Runtime::Step();
        EXPECT_THAT(EventsOf("waiter"), ElementsAre());
        if (stopIt) {
            host.StopRoutine(worker);
        }
        // Completes the three frames. If left alone the worker ends in the last one; if stopped it
        // never records its end, yet the waiter resumes in both cases.
        Runtime::RunFrames(2);
        EXPECT_THAT(EventsOf("waiter"), ElementsAre("waiter:resumed"));
        EXPECT_EQ(EventsOf("worker:end").size(), stopIt ? 0u : 1u);
    }
}

TEST_F(RoutineTest, StoppingByHandleEndsOnlyThatRoutine) {
    Host& host = MakeHost();
    int first = 0;
    int second = 0;
    const RoutineHandle handle = host.StartRoutine(CountFrames(&first));
    host.StartRoutine(CountFrames(&second));
    Runtime::RunFrames(2);
    EXPECT_TRUE(handle.IsRunning());
    host.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    Runtime::RunFrames(3);
    // The first counter stays at the 2 frames before the stop, while the second goes on to 2 + 3 =
    // 5.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 5);
    host.StopRoutine(handle);  // stopping an ended routine does nothing
}

TEST_F(RoutineTest, StoppingARoutineStopsTheRoutineItAwaits) {
    Host& host = MakeHost();
    const RoutineHandle outer = host.StartRoutine(AwaitNested());
    host.StopRoutine(outer);
    // The inner routine would have ended after two frames, so three are enough to show that it was
    // stopped as well.
    Runtime::RunFrames(3);
    EXPECT_THAT(Events(), ElementsAre("outer:begin", "inner:begin"));
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponentFromInsideOneOfThemToo) {
    // Many waiting routines, nested chains, and the caller itself (running when it stops them):
    // every one ends, the caller at its next wait; another component's routine runs on.
    struct Stopper {
        static Routine Run(Host& host, int* reached) {
            co_await NextFrame{};
            // The stop is called one level down, so it has to end both the routine that is running
            // and the one waiting for it.
            co_await StopAllFromNested(host, reached);
            ++*reached;  // never: stopping ended this routine too
        }
        static Routine StopAllFromNested(Host& host, int* reached) {
            host.StopAllRoutines();
            ++*reached;  // runs on up to the next wait
            co_await NextFrame{};
            ++*reached;
        }
    };
    Host& host = MakeHost();
    Host& other = MakeHost("other");
    std::vector<RoutineHandle> handles;
    int frames = 0;
    for (int i = 0; i < 500; ++i) {
        handles.push_back(host.StartRoutine(CountFrames(&frames)));
        handles.push_back(host.StartRoutine(AwaitNested()));
    }
    int otherFrames = 0;
    other.StartRoutine(CountFrames(&otherFrames));
    int reached = 0;
    // Started last, so the thousand routines before it are already waiting when it stops them all.
    handles.push_back(host.StartRoutine(Stopper::Run(host, &reached)));
    Runtime::Step();
    // Only the increment right after the stop ran. The nested routine never returns from its next
    // wait, and its caller is not resumed.
    EXPECT_EQ(reached, 1);
    for (const RoutineHandle& handle : handles) {
        EXPECT_FALSE(handle.IsRunning());
    }
    // Some counters may have run in this frame before the stop, so the test fixes the count here
    // and checks only that it no longer grows.
    const int framesAtStop = frames;
    Runtime::RunFrames(3);
    EXPECT_EQ(frames, framesAtStop);
    EXPECT_EQ(reached, 1);
    // One frame before the check and three after it: the other component's routine never missed
    // one.
    EXPECT_EQ(otherFrames, 4);
    EXPECT_TRUE(host.StartRoutine(CountFrames(&frames)).IsRunning()) << "the component can start routines again";
}

TEST_F(RoutineTest, RoutinesStopOnDestroyAndDeactivateButNotOnDisable) {
    struct Case {
        const char* name;
        void (*act)(Host&);
        int framesCounted;  // of the 4 run
    };
    // One frame is counted before the action. Disabling keeps the remaining three for a total of
    // 4, deferred destruction allows one more for 2, and the rest stop at 1.
    const Case cases[] = {
        {"disable", [](Host& host) { host.SetEnabled(false); }, 4},
        {"deactivate", [](Host& host) { host.GameObject().SetActive(false); }, 1},
        // The object lives to the end of the frame it is destroyed in.
        {"destroy", [](Host& host) { Object::Destroy(host.GameObject()); }, 2},
        {"destroy component", [](Host& host) { Object::DestroyImmediate(host); }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Host& host = MakeHost();
        int frames = 0;
        host.StartRoutine(CountFrames(&frames));
        Runtime::Step();
        test.act(host);
        Runtime::RunFrames(3);
        EXPECT_EQ(frames, test.framesCounted);
        Runtime::Reset();
    }
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    Host& host = MakeHost();
    host.GameObject().SetActive(false);
    LogCapture log;
    int frames = 0;
    // A refused start still returns a handle. It simply reports that nothing is running.
    const RoutineHandle handle = host.StartRoutine(CountFrames(&frames));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "host"));
}

TEST_F(RoutineTest, AnExceptionIsLoggedWithTheObjectNameAndStopsOnlyThatRoutine) {
    Host& host = MakeHost("Pilot");
    LogCapture log;
    int reached = 0;
    int frames = 0;
    const RoutineHandle failing = host.StartRoutine(Throwing(&reached));
    host.StartRoutine(CountFrames(&frames));
    Runtime::RunFrames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Pilot"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine failure"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(reached, 0);
    // The failure comes in the first frame, and the other routine of the same component still
    // counts all three.
    EXPECT_EQ(frames, 3);
}

TEST_F(RoutineTest, AwaitingACompletionResumesWhenItCompletesOrVanishes) {
    Host& host = MakeHost();
    Completion completion;
    host.StartRoutine(AwaitCompletion(completion));
    Runtime::RunFrames(2);
    // Two frames pass without a resume, so the wait depends on the completion and not on time.
    EXPECT_TRUE(Events().empty());
    completion.Complete();
    Runtime::Step();
    EXPECT_THAT(Events(), ElementsAre("completion:resumed"));

    Events().clear();
    // The completion is already done, so the routine runs to its end inside StartRoutine with no
    // step.
    host.StartRoutine(AwaitCompletion(completion));
    EXPECT_THAT(Events(), ElementsAre("completion:resumed")) << "a done completion does not suspend";

    Events().clear();
    {
        // Leaves scope while a routine still waits for it. Its end must release the waiter, which
        // the next step shows.
        Completion shortLived;
        host.StartRoutine(AwaitCompletion(shortLived));
    }
    Runtime::Step();
    EXPECT_THAT(Events(), ElementsAre("completion:resumed"));
}

}  // namespace
}  // namespace Engine::Testing
