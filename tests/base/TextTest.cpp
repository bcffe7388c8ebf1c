/*
 * Checks splitting, trimming, comparing, searching, replacing and joining of UTF-8 text. Positions
 * and lengths are in bytes, but characters are matched as whole code points, and several cases use
 * characters that share a byte to prove it. Comparison is ordinal unless OrdinalIgnoreCase is
 * passed. Malformed bytes and empty arguments are part of the tables, since they are where the
 * functions differ most in their answers.
 */
#include "base/Text.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

using Base::StringComparison;
using Pieces = std::vector<std::string>;

// The result has one piece more than there are separators found, so empty text gives one empty
// piece and a trailing separator adds one at the end. An empty separator matches nothing and
// leaves the text whole.
TEST(Text, SplitBySeparatorKeepsEmptyPieces) {
    const struct {
        std::string_view text, separator;
        Pieces pieces;
    } cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,,b,", ",", {"", "a", "", "b", ""}},
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {"a::b:c", "::", {"a", "b:c"}},
        {"x\u2013y\u2013", "\u2013", {"x", "y", ""}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base::Split(c.text, c.separator), c.pieces);
    }
}

// The separators are a set of single code points. Two in a row leave an empty piece between them,
// so "\r\n" counts as two breaks and not as one.
TEST(Text, SplitByAnyCharacter) {
    EXPECT_EQ(Base::Split("a,b;c,,d", {U',', U';'}), (Pieces{"a", "b", "c", "", "d"}));
    EXPECT_EQ(Base::Split("", {U','}), (Pieces{""}));
    // U+00A9 shares its last byte with U+00E9: splitting must look at whole code points.
    EXPECT_EQ(Base::Split("\u00E9\u00A9x\u00A9", {U'\u00A9'}), (Pieces{"\u00E9", "x", ""}));
    EXPECT_EQ(Base::Split("line1\r\nline2\n", {U'\r', U'\n'}), (Pieces{"line1", "", "line2", ""}));
}

// White space includes non-ASCII blanks such as U+00A0, U+2009 and U+3000. A malformed byte is not
// white space: it stops the trimming and is kept.
TEST(Text, TrimWhiteSpace) {
    const struct {
        std::string_view text, both, start, end;
    } cases[] = {
        {"  a b \t\r\n", "a b", "a b \t\r\n", "  a b"},
        {"\u00A0\u3000x\u2009", "x", "x\u2009", "\u00A0\u3000x"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\u00E9", "\u00E9", "\u00E9", "\u00E9"},
        {" \xFF ", "\xFF", "\xFF ", " \xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base::Trim(c.text), c.both);
        EXPECT_EQ(Base::TrimStart(c.text), c.start);
        EXPECT_EQ(Base::TrimEnd(c.text), c.end);
    }
}

TEST(Text, TrimGivenCharacters) {
    EXPECT_EQ(Base::Trim("\"quoted\"", "\""), "quoted");
    // The second argument is a set of characters, not a prefix or suffix: "-=" removes dashes and
    // equals signs in whatever order they come.
    EXPECT_EQ(Base::Trim("--=x=-", "-="), "x");
    EXPECT_EQ(Base::TrimStart("00120", "0"), "120");
    EXPECT_EQ(Base::TrimEnd("1.500", "0"), "1.5");
    EXPECT_EQ(Base::Trim("\u00A9a\u00A9", "\u00A9"), "a");
    // Only whole code points are trimmed: U+00E9 ends with the same byte as U+00A9.
    EXPECT_EQ(Base::Trim("\u00E9", "\u00A9"), "\u00E9");
    EXPECT_EQ(Base::Trim("abc", ""), "abc");
}

// Ignoring case can match texts of different byte length: "AS" is two bytes but matches the last
// three of "Ma" plus U+017F. A suffix test therefore cannot just compare the last part.size()
// bytes. An empty part matches at both ends.
TEST(Text, PrefixSuffixAndEquality) {
    const struct {
        std::string_view text, part;
        bool startsOrdinal, startsIgnoreCase, endsOrdinal, endsIgnoreCase;
    } cases[] = {
        {"Hello", "He", true, true, false, false},        {"Hello", "hE", false, true, false, false},
        {"Hello", "LLO", false, false, false, true},      {"Hello", "", true, true, true, true},
        {"He", "Hello", false, false, false, false},      {"\u00DCber", "\u00FC", false, true, false, false},
        {"Ma\u017F", "AS", false, false, false, true},  // long s upper-cases to S, one byte shorter
        {"Ma\u017F", "\u017F", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " / " << c.part);
        EXPECT_EQ(Base::StartsWith(c.text, c.part), c.startsOrdinal);
        EXPECT_EQ(Base::StartsWith(c.text, c.part, StringComparison::OrdinalIgnoreCase), c.startsIgnoreCase);
        EXPECT_EQ(Base::EndsWith(c.text, c.part), c.endsOrdinal);
        EXPECT_EQ(Base::EndsWith(c.text, c.part, StringComparison::OrdinalIgnoreCase), c.endsIgnoreCase);
    }
    EXPECT_TRUE(Base::Equals("\u00C7ay", "\u00E7AY", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Base::Equals("\u00C7ay", "\u00E7AY"));
    // Both orders are tried, so that a text which is merely the beginning of the other is not
    // taken as equal from either side.
    EXPECT_FALSE(Base::Equals("abc", "abcd", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Base::Equals("abcd", "abc", StringComparison::OrdinalIgnoreCase));
}

TEST(Text, IndexOf) {
    constexpr auto npos = std::string_view::npos;
    constexpr auto ignore = StringComparison::OrdinalIgnoreCase;
    const std::string_view text = "Gr\u00FC\u00DFe \u00DCBER alles, \u00FCber";  // "über" at bytes 8 and 21
    EXPECT_EQ(Base::IndexOf(text, "\u00FCber"), 21u);
    EXPECT_EQ(Base::IndexOf(text, "\u00FCber", ignore), 8u);
    // Byte 9 lies inside the two-byte U+00DC that starts at 8, so the first match is passed over
    // and the next one at 21 is found.
    EXPECT_EQ(Base::IndexOf(text, "\u00FCber", ignore, 9), 21u);
    EXPECT_EQ(Base::IndexOf(text, "ALLES", ignore), 14u);
    EXPECT_EQ(Base::IndexOf(text, "xyz", ignore), npos);
    EXPECT_EQ(Base::IndexOf("abc", "", ignore), 0u);
    // An empty text is found at the start position itself, even at the very end. A start beyond
    // the end, as in the next line, gives npos and no exception.
    EXPECT_EQ(Base::IndexOf("abc", "", ignore, 3), 3u);
    EXPECT_EQ(Base::IndexOf("abc", "c", ignore, 4), npos);
    EXPECT_EQ(Base::IndexOf("ab", "abc", ignore), npos);
}

TEST(Text, ReplaceAll) {
    EXPECT_EQ(Base::ReplaceAll("a.b.c", ".", ","), "a,b,c");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third is left over.
    EXPECT_EQ(Base::ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Base::ReplaceAll("{n} and {n}", "{n}", "12"), "12 and 12");
    EXPECT_EQ(Base::ReplaceAll("abc", "x", "y"), "abc");
    EXPECT_EQ(Base::ReplaceAll("a--b", "-", ""), "ab");
    // An empty search text would match everywhere, so it is refused with an exception, whereas
    // Split accepts an empty separator.
    EXPECT_THROW(Base::ReplaceAll("abc", "", "x"), Base::ArgumentException);
}

// Join takes vectors of strings or views as well as a braced list. Empty pieces still get their
// separators, so joining the result of Split with the same separator restores the text.
TEST(Text, Join) {
    EXPECT_EQ(Base::Join(", ", Pieces{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Base::Join(";", {"x"}), "x");
    EXPECT_EQ(Base::Join(";", Pieces{}), "");
    EXPECT_EQ(Base::Join("", {"a", "", "b"}), "ab");
    const std::vector<std::string_view> views = {"1", "2"};
    EXPECT_EQ(Base::Join("+", views), "1+2");
    EXPECT_EQ(Base::Join(",", Base::Split(",a,,b", ",")), ",a,,b");
}

}  // namespace
