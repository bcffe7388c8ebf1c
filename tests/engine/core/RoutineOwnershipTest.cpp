/*
 * Settles which component a routine belongs to, and so what ends it and what becomes of a routine
 * waiting for it. A member routine belongs to its own object, whoever starts or awaits it; a free
 * function belongs to its first component argument, or else to whoever runs it. Doors and visitors
 * record events as they go, and the tests end one side midway and compare what the other still
 * does. A waiter is resumed when the routine it awaits is stopped, while stopping the waiter
 * leaves a routine of another component running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineAwaiters.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

// A component with a member routine that others wait on (as a fader's Close). The body reads
// the component's own fields after every wait, so a resume with a freed `this` shows under
// AddressSanitizer, and in any build as a missing or wrong event.
class Door : public Component {
public:
    std::string label = "door";
    int framesToClose = 3;

    // With the default of three frames the full record is closing, three steps, closed. Any
    // shorter list means that the routine was stopped.
    Routine Close() {
        Record(label, "closing");
        for (int i = 0; i < framesToClose; ++i) {
            co_await NextFrame{};
            Record(label, "step");
        }
        Record(label, "closed");
    }

    // A const member routine belongs to its object as well.
    Routine Knock() const {
        co_await NextFrame{};
        Record(label, "knocked");
    }
};

class Visitor : public Component {
public:
    std::string label = "visitor";

    // Belongs to the visitor, while the routine it awaits belongs to the door, so the two can end
    // separately.
    Routine WaitFor(Door& door) {
        Record(label, "waiting");
        co_await door.Close();
        Record(label, "resumed");
    }
};

// Has no component among its arguments, so it belongs to whoever runs it. It never ends by itself,
// and the counter must outlive it.
Routine CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

// Free functions: the first belongs to the component that starts or awaits it, the second to
// the door it is given first.
Routine WaitThenCount(int* frames, Door& door) {
    co_await door.Close();
    co_await CountFrames(frames);
}

// The door is not used in the body. It is a parameter only to make the door the owner.
Routine CountFramesFor(Door& /*door*/, int* frames) { co_await CountFrames(frames); }

Door& MakeDoor() { return GameObject::Create("door").AddComponent<Door>(); }
Visitor& MakeVisitor() { return GameObject::Create("visitor").AddComponent<Visitor>(); }

class RoutineOwnershipTest : public CoreTest {};

TEST_F(RoutineOwnershipTest, AnAwaitedMemberRoutineStopsWithItsObjectAndItsWaiterResumes) {
    struct Case {
        const char* name;
        void (*end)(Door&);
        std::vector<std::string> events;
    };
    // One frame runs before the door is ended, hence a single step. The visitor then resumes
    // although "door:closed" never came.
    const std::vector<std::string> stopsAtOnce = {"visitor:waiting", "door:closing", "door:step", "visitor:resumed"};
    const Case cases[] = {
        // The object lives to the end of the frame it is destroyed in.
        {"destroy",
         [](Door& door) { Object::Destroy(door.GameObject()); },
         {"visitor:waiting", "door:closing", "door:step", "door:step", "visitor:resumed"}},
        {"destroy immediate", [](Door& door) { Object::DestroyImmediate(door.GameObject()); }, stopsAtOnce},
        {"destroy component", [](Door& door) { Object::DestroyImmediate(door); }, stopsAtOnce},
        {"deactivate", [](Door& door) { door.GameObject().SetActive(false); }, stopsAtOnce},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Events().clear();
        Door& door = MakeDoor();
        Visitor& visitor = MakeVisitor();
        visitor.StartRoutine(visitor.WaitFor(door));
        Runtime::Step();
        test.end(door);
        // More frames than Close needs, so a missing "door:closed" means it was stopped and not
        // just unfinished.
        Runtime::RunFrames(5);
        EXPECT_EQ(Events(), test.events);
        // Clears the visitor and what is left of the door before the next case.
        Runtime::Reset();
    }
}

TEST_F(RoutineOwnershipTest, AnAwaitedMemberRoutineRunsOnWhenItsWaiterDies) {
    Door& door = MakeDoor();
    Visitor& visitor = MakeVisitor();
    visitor.StartRoutine(visitor.WaitFor(door));
    Runtime::Step();
    Object::Destroy(visitor.GameObject());
    Runtime::RunFrames(4);
    // The door completes all three steps without its waiter, and "visitor:resumed" never appears.
    EXPECT_THAT(Events(),
                ElementsAre("visitor:waiting", "door:closing", "door:step", "door:step", "door:step", "door:closed"));
}

TEST_F(RoutineOwnershipTest, StoppingTheWaiterLeavesAnotherComponentsRoutineRunning) {
    Door& door = MakeDoor();
    Visitor& visitor = MakeVisitor();
    const RoutineHandle waiting = visitor.StartRoutine(visitor.WaitFor(door));
    Runtime::Step();
    // Same outcome as when the visitor is destroyed, but here the visitor lives on and only its
    // routine ends.
    visitor.StopRoutine(waiting);
    Runtime::RunFrames(4);
    EXPECT_THAT(EventsOf("door:closed"), ElementsAre("door:closed"));
    EXPECT_THAT(EventsOf("visitor:resumed"), ElementsAre());
}

TEST_F(RoutineOwnershipTest, AMemberRoutineStartedByAnotherComponentBelongsToItsOwnObject) {
    Door& door = MakeDoor();
    Visitor& visitor = MakeVisitor();
    const RoutineHandle closing = visitor.StartRoutine(door.Close());
    const RoutineHandle knocking = visitor.StartRoutine(door.Knock());
    // Destroys the door while the visitor that started both routines stays alive.
    Object::DestroyImmediate(door.GameObject());
    EXPECT_FALSE(closing.IsRunning());
    EXPECT_FALSE(knocking.IsRunning());
    Runtime::RunFrames(4);
    // Close runs up to its first wait as soon as it is started, which gives this one event. Knock
    // records nothing before its wait.
    EXPECT_THAT(Events(), ElementsAre("door:closing"));
}

TEST_F(RoutineOwnershipTest, AFreeFunctionRoutineBelongsToItsFirstComponentArgumentElseToWhoeverRunsIt) {
    Door& door = MakeDoor();
    // A single frame, so that the count of frames after the door's routine is easy to follow.
    door.framesToClose = 1;
    Visitor& visitor = MakeVisitor();
    int visitorFrames = 0;
    int doorFrames = 0;
    visitor.StartRoutine(WaitThenCount(&visitorFrames, door));
    visitor.StartRoutine(CountFramesFor(door, &doorFrames));
    Runtime::RunFrames(2);
    Object::DestroyImmediate(door.GameObject());
    Runtime::RunFrames(3);
    // Frame 1 finishes the door's Close, frame 2 counts 1, and the three frames after the door is
    // gone bring it to 4. The door's own counter stops at the 2 frames it lived.
    EXPECT_EQ(visitorFrames, 4) << "the nested step after the door's routine runs on the visitor";
    EXPECT_EQ(doorFrames, 2);
    // Ends the visitor too, which must stop the nested counter that it owns.
    Object::DestroyImmediate(visitor.GameObject());
    Runtime::RunFrames(2);
    EXPECT_EQ(visitorFrames, 4);
}

TEST_F(RoutineOwnershipTest, AwaitingARoutineOfAnInactiveObjectContinuesAtOnceWithAnError) {
    Door& door = MakeDoor();
    door.GameObject().SetActive(false);
    Visitor& visitor = MakeVisitor();
    LogCapture log;
    visitor.StartRoutine(visitor.WaitFor(door));
    // No frame has run: the visitor goes on inside StartRoutine, and the absence of "door:closing"
    // shows that the door's body never began. Otherwise the visitor would wait for ever.
    EXPECT_THAT(Events(), ElementsAre("visitor:waiting", "visitor:resumed"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "door"));
}

}  // namespace
}  // namespace Engine::Testing
