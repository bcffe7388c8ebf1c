/*
 * Checks hex parsing and printing, conversion between float and byte colours, and per-channel
 * arithmetic. Bytes serve as the exact reference for parsing, while float results are compared
 * with values chosen by hand. The cases pin down where channels are clamped and where they may
 * leave the 0 to 1 range.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

// An empty expected value means the text must be rejected.
struct HexCase {
    const char* text;
    std::optional<Color32> expected;
};

TEST(ColorFromHex, ParsesRgbAndRgbaAndRejectsTheRest) {
    // The leading # is optional, digits may be in either case, and six digits imply an alpha of
    // 255. Other lengths, a second # and non-hex characters fail.
    const std::vector<HexCase> cases = {
        {"#FF0000", Color32(255, 0, 0, 255)},
        {"#00ff7f80", Color32(0, 255, 127, 128)},
        {"1A2B3C", Color32(26, 43, 60, 255)},
        {"#000000", Color32(0, 0, 0, 255)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FFF", std::nullopt},
        {"#FF00000", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF 000", std::nullopt},
        {"##FF0000", std::nullopt},
    };
    for (const HexCase& c : cases) {
        const std::optional<Color> parsed = Color::FromHex(c.text);
        // A fatal assertion, because a mismatch here would let the code below dereference an empty
        // optional.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(Color32(*parsed), *c.expected) << c.text;
        }
    }
}

TEST(ColorFromHex, ToHexRoundTrips) {
    // Output has a #, upper case digits and alpha, so only texts already in that form come back
    // identical.
    for (const char* text : {"#FF0000FF", "#1A2B3C4D", "#00000000"}) {
        EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
    }
    EXPECT_EQ(Color(2, -1, 0.5f, 1).ToHex(), "#FF0080FF") << "channels are clamped before rounding";
}

TEST(Color32Conversion, RoundsClampsAndScales) {
    // 0.5 * 255 = 127.5 rounds up to 128, and 0.2 * 255 = 51.
    EXPECT_EQ(Color32(Color(1, 0, 0.5f, 0.2f)), Color32(255, 0, 128, 51));
    EXPECT_EQ(Color32(Color(1.5f, -0.5f, 0, 1)), Color32(255, 0, 0, 255));
    EXPECT_THAT(Color(Color32(255, 0, 51, 255)), IsNear(Color(1, 0, 0.2f, 1), 1e-6f));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f), Color32(128, 128, 128, 128));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 0, 0, 0), 2), Color32(200, 0, 0, 0));
    // The unclamped result of 400 saturates at 255 instead of wrapping to 144.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 0, 0, 0), 2), Color32(255, 0, 0, 0));
}

TEST(ColorArithmetic, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    // Both ends are opaque, so alpha stays 1 while the other channels meet halfway.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(0.5f, 0, 0, 0.5f), 2), Color(1, 0, 0, 1));
    EXPECT_EQ(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.5f, 0, 1), Color(0.25f, 0.5f, 0, 1));
    // Addition does not clamp: the two opaque alphas sum to 2.
    EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Red().WithAlpha(0.25f), Color(1, 0, 0, 0.25f));
    Color c = Color::Gray();
    // Indexing gives a writable channel, with 3 as alpha and the last valid index.
    c[3] = 0;
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 0));
    EXPECT_THROW(c[4], Base::IndexOutOfRangeException);
}

}  // namespace
}  // namespace Engine
