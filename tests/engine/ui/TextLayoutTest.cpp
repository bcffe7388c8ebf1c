/*
 * Checks how text becomes placed glyphs: decoding, glyph lookup, line breaking and alignment, and
 * finally the draw list made from them. Most tests lay out a string at 32 pixels in a box whose y
 * axis points up, then inspect the glyph quads. The last one goes through a canvas and a Text
 * component to see which atlas size is used. Without the default font the tests are skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Skipping in SetUp keeps the test body from running, so Lay can dereference the font without
    // a check.
    void SetUp() override {
        font = Font::Default();
        if (!font) {
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
    }

    // Returns the fixture's one layout, which the next call rebuilds; a reference held across two
    // calls shows the second text.
    const TextLayout& Lay(std::string_view text, TextSettings settings) {
        layout.Build(*font, text, settings);
        return layout;
    }

    static TextSettings Box(float width, float height, TextAnchor alignment = TextAnchor::UpperLeft) {
        TextSettings settings;
        settings.pixelSize = 32;
        settings.alignment = alignment;
        settings.boxSize = {width, height};
        return settings;
    }

    std::shared_ptr<Font> font;
    TextLayout layout;
};

TEST_F(TextLayoutTest, TurkishLettersAllHaveGlyphs) {
    // One char32_t per letter, whereas the narrow string holds several UTF-8 bytes for each of
    // them. Equal sizes therefore mean the bytes were decoded into letters.
    const std::u32string expected = U"ğüşıöçİ";
    const auto glyphs = Lay("ğüşıöçİ", Box(1000, 100)).Glyphs();
    ASSERT_EQ(glyphs.size(), expected.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(static_cast<std::uint32_t>(expected[i]));
        EXPECT_EQ(glyphs[i].codePoint, expected[i]);
        // Index 0 is the font's missing-glyph entry.
        EXPECT_NE(glyphs[i].glyphIndex, 0);
        EXPECT_TRUE(glyphs[i].drawn);
        EXPECT_GT(glyphs[i].quad.width, 0.0f);
        EXPECT_GT(glyphs[i].quad.height, 0.0f);
        if (i > 0) {
            EXPECT_GT(glyphs[i].quad.x, glyphs[i - 1].quad.x);  // left to right on one line
        }
    }
}

TEST_F(TextLayoutTest, DottedAndDotlessIAreDifferentLetters) {
    const auto glyphs = Lay("iıIİ", Box(1000, 100)).Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_NE(glyphs[0].glyphIndex, glyphs[1].glyphIndex);
    EXPECT_GT(glyphs[0].quad.height, glyphs[1].quad.height);  // i has its dot, ı none
    EXPECT_GT(glyphs[3].quad.yMax(), glyphs[2].quad.yMax());  // İ carries a dot above I
}

// An empty line between two newlines counts as a line, and empty text still has one.
TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        // 0 stands for "more than one", used where the exact count depends on the font's widths.
        int lines;
    };
    const Case cases[] = {
        {"kilit tamam", 1000, true, 1},  {"kilit tamam", 120, true, 2}, {"kilit tamam", 120, false, 1},
        {"kilit\ntamam", 1000, true, 2}, {"a\n\nb", 1000, true, 3},     {"", 100, true, 1},
        {"uzunkelimeuzun", 60, true, 0},  // broken inside the word: more than one line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings settings = Box(c.width, 500);
        settings.wrap = c.wrap;
        const int lines = Lay(c.text, settings).LineCount();
        if (c.lines == 0) {
            EXPECT_GT(lines, 1);
        } else {
            EXPECT_EQ(lines, c.lines);
        }
        // Unwrapped text may run past the box, so its edges are not checked. Glyphs that are not
        // drawn, such as spaces, are left out, and 2 pixels of slack are allowed for the ink.
        if (c.wrap) {
            for (const PlacedGlyph& glyph : layout.Glyphs()) {
                if (glyph.drawn) {
                    EXPECT_LE(glyph.quad.xMax(), c.width + 2.0f);
                }
            }
        }
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    struct Case {
        TextAnchor anchor;
        float left;    // expected left edge of the ink, as a share of the free width
        float bottom;  // expected vertical place of the block: 0 top, 0.5 middle, 1 bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0.0f, 0.0f},
                          {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {TextAnchor::LowerRight, 1.0f, 1.0f},
                          {TextAnchor::UpperRight, 1.0f, 0.0f},
                          {TextAnchor::LowerCenter, 0.5f, 1.0f}};
    const float boxWidth = 600;
    const float boxHeight = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const TextLayout& laid = Lay("HH", Box(boxWidth, boxHeight, c.anchor));
        const Rect first = laid.Glyphs().front().quad;
        const Rect last = laid.Glyphs().back().quad;
        const float inkWidth = last.xMax() - first.xMin();
        // The tolerance covers the small gap between a letter's ink and its advance box.
        EXPECT_NEAR(first.xMin(), (boxWidth - inkWidth) * c.left, 4.0f);
        // The top edge of the block, measured up from the bottom of the box. For a block 40 high
        // in the box of 400, a share of 0 gives 400, 0.5 gives 220 and 1 gives 40.
        const float blockTop = boxHeight - (boxHeight - laid.Extent().y) * c.bottom;
        EXPECT_LE(first.yMax(), blockTop + 0.5f);
        EXPECT_GE(first.yMin(), blockTop - laid.Extent().y - 0.5f);
    }
}

TEST_F(TextLayoutTest, MalformedBytesShowAsReplacementCharacter) {
    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one. The bad byte becomes a single replacement character and its neighbours survive.
    const auto glyphs = Lay("a\xff"
                            "b",
                            Box(1000, 100))
                            .Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].codePoint, U'\uFFFD');
}

// Needs a canvas and so has the UI fixture as its base, which is why the font check is repeated in
// the test.
class TextDrawTest : public UiTest {};

TEST_F(TextDrawTest, TextIsRasterisedAtItsScreenSize) {
    if (!Font::Default()) {
        GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    Screen::SetSize(1920, 1080);  // 0.5625 pixels per canvas unit
    Canvas& canvas = MakeCanvas();
    auto& text = MakeElement(canvas, "score", Sized(800, 200)).GameObject().AddComponent<Text>();
    text.SetText("Şampiyon");
    text.SetFontSize(64);
    UiSystem::Instance().BuildDrawList();
    const UiDrawList& list = UiSystem::Instance().FrameDrawList();
    ASSERT_EQ(list.Commands().size(), 1u);
    // 64 units x 0.5625 = 36 pixels: the atlas is picked by the size on the screen, not by the
    // font size that was set.
    EXPECT_EQ(list.Commands()[0].texture, Font::Default()->Atlas(36).GetTexture().get());
    // Eight letters, each a quad of two triangles with six indices.
    EXPECT_EQ(list.Indices().size(), 8u * 6u);
}

}  // namespace
}  // namespace Engine::UiTesting
