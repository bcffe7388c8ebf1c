/*
 * Checks numbered placeholders, doubled braces as literal ones, culture-dependent numbers and the
 * errors for malformed patterns.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/Exceptions.h"

namespace {

TEST(Format, NumberedPlaceholders) {
    EXPECT_EQ(Base::Format("{0} / {1}", 3, "x"), "3 / x");
    EXPECT_EQ(Base::Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Base::Format("{{0}} is {0}", 7), "{0} is 7");
    EXPECT_EQ(Base::Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Base::Format("{0}", std::string("\u0130stanbul")), "\u0130stanbul");
}

// No culture is passed, so the decimal comma can only come from the scope. A float is cut to 7
// significant digits and a double to 15.
TEST(Format, FloatingArgumentsUseTheCurrentCulture) {
    Base::ScopedCulture german("de-DE");
    EXPECT_EQ(Base::Format("{0}|{1}", 0.5f, 16777216.0f), "0,5|1,677722E+07");
    EXPECT_EQ(Base::Format("{0}", 1.0 / 3), "0,333333333333333");
}

// The first two patterns refer to an argument that was not given; the others have an unclosed
// brace, a stray closing brace and a placeholder that is not a number.
TEST(Format, BadCompositeRaisesFormatException) {
    EXPECT_THROW(Base::Format("{0} / {1}", 3), Base::FormatException);
    EXPECT_THROW(Base::Format("{0}"), Base::FormatException);
    EXPECT_THROW(Base::Format("{0", 1), Base::FormatException);
    EXPECT_THROW(Base::Format("}", 1), Base::FormatException);
    EXPECT_THROW(Base::Format("{x}", 1), Base::FormatException);
}

}  // namespace
