/*
 * Feeds lists of arguments to DisplayOptions::Extract and checks both halves of its work: the
 * options it returns and the arguments it leaves behind in the caller's vector. An empty list
 * yields the defaults. A malformed value has to end in a Base::ArgumentException whose text names
 * the option.
 */
#include "engine/platform/DisplayOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "base/Exceptions.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

TEST(DisplayOptionsTest, TakesItsOwnOptionsAndLeavesTheRest) {
    // Mixes both spellings, a value after "=" and a value as the next argument, and gives the
    // later screenshot first so that the sorting shows.
    std::vector<std::string_view> arguments = {"--headless", "--window",    "1280x720",     "--screenshot=2.5:b.png",
                                               "--seconds",  "3",           "--fullscreen", "--screenshot",
                                               "0.5:a.png",  "--fixed-step"};
    const DisplayOptions options = DisplayOptions::Extract(arguments);
    // The vector is edited in place. "1280x720" goes with its option, while "3" stays because
    // "--seconds" is not a display option.
    EXPECT_THAT(arguments, ElementsAre("--headless", "--seconds", "3"));
    EXPECT_EQ(options.width, 1280);
    EXPECT_EQ(options.height, 720);
    EXPECT_TRUE(options.fullScreen);
    EXPECT_TRUE(options.fixedStep);
    ASSERT_EQ(options.screenshots.size(), 2u);
    // In order of time, whatever the order given.
    EXPECT_EQ(options.screenshots[0].file, "a.png");
    EXPECT_DOUBLE_EQ(options.screenshots[0].gameTime, 0.5);
    EXPECT_EQ(options.screenshots[1].file, "b.png");
}

TEST(DisplayOptionsTest, DefaultsToAPortraitWindow) {
    std::vector<std::string_view> arguments;
    const DisplayOptions options = DisplayOptions::Extract(arguments);
    // Cross-multiplying tests the 9:16 ratio without rounding: 1080 by 1920, say, gives 17280 on
    // both sides.
    EXPECT_EQ(options.width * 16, options.height * 9);
    EXPECT_FALSE(options.fullScreen);
    EXPECT_FALSE(options.fixedStep);
    EXPECT_TRUE(options.screenshots.empty());
}

TEST(DisplayOptionsTest, BadValuesNameTheOption) {
    const std::vector<std::vector<std::string_view>> bad = {
        {"--window", "1280"},
        {"--window", "0x720"},
        {"--window", "x"},
        {"--window", "12a0x720"},
        {"--window"},
        {"--screenshot", "a.png"},
        {"--screenshot", "-1:a.png"},
        {"--screenshot", "1.5:"},
        {"--screenshot", "soon:a.png"},
        {"--fullscreen=yes"},
        {"--fixed-step=1"},
    };
    // Taken by value, because Extract changes the list it is given and `bad` is const.
    for (std::vector<std::string_view> arguments : bad) {
        try {
            DisplayOptions::Extract(arguments);
            ADD_FAILURE() << "accepted " << arguments.front() << " " << (arguments.size() > 1 ? arguments[1] : "");
        } catch (const Base::ArgumentException& error) {
            // Eight characters cover "--window" whole and cut "--fullscreen=yes" to "--fullsc", so
            // the message need not repeat the value.
            EXPECT_THAT(error.what(), ::testing::HasSubstr(std::string(arguments.front().substr(0, 8))));
        }
    }
}

}  // namespace
}  // namespace Engine
