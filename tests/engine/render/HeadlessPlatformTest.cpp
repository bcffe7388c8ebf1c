#include "engine/platform/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

TEST(HeadlessPlatformTest, HandsOverPushedEventsOnceWithoutGlOrWindow) {
    HeadlessPlatform platform(1080, 1920);
    EXPECT_FALSE(platform.HasGl());
    EXPECT_EQ(platform.Width(), 1080);
    PlatformEvent down;
    down.kind = PlatformEvent::Kind::MouseDown;
    down.position = {540, 960};
    platform.Push(down);
    std::vector<PlatformEvent> events;
    platform.PollEvents(events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, PlatformEvent::Kind::MouseDown);
    events.clear();
    platform.PollEvents(events);
    EXPECT_TRUE(events.empty());
    // Its clock moves only when told, so runs repeat exactly.
    EXPECT_EQ(platform.Seconds(), 0.0);
    platform.AdvanceClock(0.25);
    EXPECT_EQ(platform.Seconds(), 0.25);
}

TEST(HeadlessPlatformTest, SizesMustBePositive) {
    EXPECT_THROW(HeadlessPlatform(0, 10), Base::ArgumentOutOfRangeException);
    const int width = Screen::Width();
    EXPECT_THROW(Screen::SetSize(10, -1), Base::ArgumentOutOfRangeException);
    EXPECT_EQ(Screen::Width(), width);  // unchanged by the failure
}

TEST(HeadlessPlatformTest, RunLoopRunsFramesUntilOneEndsItThenFinishesOnce) {
    HeadlessPlatform platform(16, 16);
    int frames = 0;
    int finished = 0;
    int framesWhenFinished = -1;
    // Each frame takes its whole frame time on the platform's clock, so the loop never sleeps.
    const auto frame = [&] {
        platform.AdvanceClock(0.5);
        return ++frames < 3;
    };
    platform.RunLoop(frame, 0.5, [&] {
        ++finished;
        framesWhenFinished = frames;
    });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(framesWhenFinished, 3);
    // Without a finishing step the loop ends all the same.
    frames = 0;
    platform.RunLoop(frame, 0.5, {});
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace Engine
