/*
 * Checks NumberSystem::Convert, which rewrites a number text from one base in another, including
 * fractions, custom digit alphabets and culture-dependent separators. Integers must convert
 * exactly at any tested length, while fractions end at a digit limit or, if asked, when the
 * remainder repeats. The fixture sets the invariant culture because calls without a culture
 * argument take the decimal separator from the current one. Bad input is checked through a table
 * of calls with the expected message and parameter name.
 */
#include "numerics/NumberSystem.h"

#include <string>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Resources::ResourceManager;

class NumberSystemConvert : public ::testing::Test {
protected:
    // Built before each test body and destroyed after it, so expectations written with "." don't
    // depend on the machine's settings.
    Base::ScopedCulture invariant_{Base::Culture::Invariant()};
};

TEST_F(NumberSystemConvert, BaseConversions) {
    // 2^32, 2^64 and 2^96 − 1 go past the usual integer widths. Digits beyond the limit are cut,
    // not rounded: the sixteenth binary digit of 0.1 is 1, yet the result ends in 00. A zero
    // fraction leaves no separator behind, and a missing integer part counts as 0.
    const struct {
        const char* num;
        int from, to;
        const char* expected;
    } cases[] = {
        {"FF", 16, 2, "11111111"},
        {"255", 10, 16, "FF"},
        {"ff", 16, 10, "255"},
        {"10.5", 10, 2, "1010.1"},
        {"0.5", 10, 3, "0.1"},                // the remainder repeats at once
        {"0.1", 10, 2, "0.000110011001100"},  // 15 fraction digits
        {"0.1", 3, 10, "0.333333333333333"},
        {"0", 10, 2, "0"},
        {"0.0", 10, 2, "0"},
        {"z", 36, 10, "35"},
        {"4294967296", 10, 2, "100000000000000000000000000000000"},
        {"18446744073709551616", 10, 16, "10000000000000000"},
        {"FFFFFFFFFFFFFFFFFFFFFFFF", 16, 10, "79228162514264337593543950335"},
        {"79228162514264337593543950335", 10, 36, "7OIYLPIMJG5U2CA1YPR"},
        {".5", 10, 2, "0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberSystem::Convert(c.num, c.from, c.to), c.expected) << c.num << " " << c.from << "→" << c.to;
    }
}

TEST_F(NumberSystemConvert, LongIntegersRoundTripExactly) {
    // The leading 1 matters: the first digit appended is 0, and a leading zero would be lost on
    // the way back and break the text comparison. Steps of 7 modulo 10 run through all ten digits,
    // giving "10741852963" and so on.
    std::string decimal = "1";
    for (int i = 0; i < 300; ++i) decimal += static_cast<char>('0' + (i * 7) % 10);
    for (const int base : {2, 7, 16, 36}) {
        const std::string converted = NumberSystem::Convert(decimal, 10, base);
        EXPECT_EQ(NumberSystem::Convert(converted, base, 10), decimal) << base;
    }
}

TEST_F(NumberSystemConvert, FractionStopsAtMaxCountOrARepeat) {
    const auto& invariant = Base::Culture::Invariant();
    const auto chars = NumberSystem::DefaultChars;
    // After the alphabet come the maximum number of fraction digits, whether to stop at a repeated
    // remainder, whether to ignore case, and the culture.
    EXPECT_EQ(NumberSystem::Convert("0.1", 10, 2, chars, 4, true, true, &invariant), "0.0001");
    // 0.5 · 3 = 1.5 yields the digit 1 and leaves 0.5 again. With the repeat check off, this runs
    // on to the limit of five digits; the next line, with it on, stops after one.
    EXPECT_EQ(NumberSystem::Convert("0.5", 10, 3, chars, 5, false, true, &invariant), "0.11111");
    EXPECT_EQ(NumberSystem::Convert("0.5", 10, 3, chars, 5, true, true, &invariant), "0.1");
    // With no fraction digits allowed, the separator goes too, and 0.75 is cut to 0 rather than
    // rounded up.
    EXPECT_EQ(NumberSystem::Convert("0.75", 10, 2, chars, 0, true, true, &invariant), "0");
    EXPECT_EQ(NumberSystem::Convert(".25", 10, 2, chars, 15, true, true, &invariant), "0.01");
    // A fraction too long for doubles still gives digits below 1.
    const std::string nines = "0." + std::string(400, '9');
    // 10^400 is beyond the double range, and a value rounded up to 1 would yield 1 · 2 = 2, which
    // is no binary digit.
    EXPECT_EQ(NumberSystem::Convert(nines, 10, 2, chars, 8, true, true, &invariant), "0.11111111");
}

TEST_F(NumberSystemConvert, SeparatorAndAlphabetFollowTheArguments) {
    {
        Base::ScopedCulture german("de-DE");
        EXPECT_EQ(NumberSystem::Convert("10,5", 10, 2), "1010,1");
    }
    const auto& german = Base::Culture::Get("de-DE");
    EXPECT_EQ(NumberSystem::Convert("0,5", 10, 3, NumberSystem::DefaultChars, 15, true, true, &german), "0,1");
    // Case is ignored by default: "ba" reads as the digits 1 and 0, which is 2, and the digit for
    // 2 in this alphabet is "C".
    EXPECT_EQ(NumberSystem::Convert("ba", 2, 3, "ABC"), "C");
    // In UTF-8 these digits take two bytes each, so the alphabet and the number must be split by
    // character, not by byte.
    EXPECT_EQ(NumberSystem::Convert("١٠", 10, 2, "٠١٢٣٤٥٦٧٨٩"), "١٠١٠");
    EXPECT_EQ(NumberSystem::Convert("baba", 2, 10, "AB23456789"), "BA") << "ten in the digits of this alphabet";
}

TEST_F(NumberSystemConvert, BadTextsAndBasesAreRejected) {
    const auto& invariant = Base::Culture::Invariant();
    const auto chars = NumberSystem::DefaultChars;
    // Convert is deferred in a lambda so that it throws inside the try block below and not while
    // the table is built. An alphabet holding the separator is reported differently depending on
    // whether the culture was passed or taken from the current one. "01aA" counts as having
    // duplicates because case is ignored there, while "ff" fails with case respected since the
    // default letters are capitals.
    const struct {
        std::function<std::string()> convert;
        std::string message;
        const char* parameter;
    } cases[] = {
        {[] { return NumberSystem::Convert("", 10, 2); }, ResourceManager::GetMessage("Arg_XMustBeANumber", "num ()"),
         "num"},
        {[] { return NumberSystem::Convert(".", 10, 2); }, ResourceManager::GetMessage("Arg_XMustBeANumber", "num (.)"),
         "num"},
        {[] { return NumberSystem::Convert("1", 1, 2); },
         ResourceManager::GetMessage("ArgOutRang_ParamMustInRange", "from (1)", "2", "chars.Length (36)"), "from"},
        {[] { return NumberSystem::Convert("1", 10, 37); },
         ResourceManager::GetMessage("ArgOutRang_ParamMustInRange", "to (37)", "2", "chars.Length (36)"), "to"},
        {[] { return NumberSystem::Convert("1G", 16, 2); },
         ResourceManager::GetMessage("ArgOutRang_OnlyContainsCharsInRange", "num", "0", "from (16)", "chars"), "num"},
        {[] { return NumberSystem::Convert("0", 2, 10, "0.123456789"); },
         ResourceManager::GetMessage("Arg_CantContainsCharsFrom", "num",
                                     "NumberFormatInfo.CurrentInfo.DecimalSeparator"),
         "num"},
        {[&] { return NumberSystem::Convert("0", 2, 10, "0.123456789", 15, true, true, &invariant); },
         ResourceManager::GetMessage("Arg_CantContainsCharsFrom", "num", "info.DecimalSeparator"), "num"},
        {[] { return NumberSystem::Convert("1", 2, 3, "0113"); },
         ResourceManager::GetMessage("Arg_CantContainsDuplicates", "chars"), "chars"},
        {[&] { return NumberSystem::Convert("1", 2, 3, "01aA", 15, true, true, &invariant); },
         ResourceManager::GetMessage("Arg_CantContainsDuplicates", "chars"), "chars"},
        {[&] { return NumberSystem::Convert("ff", 16, 2, chars, 15, true, false, &invariant); },
         ResourceManager::GetMessage("ArgOutRang_OnlyContainsCharsInRange", "num", "0", "from (16)", "chars"), "num"},
    };
    for (const auto& c : cases) {
        try {
            c.convert();
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const Base::ArgumentException& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(error.ParamName(), c.parameter);
        }
    }
    try {
        // An explicit null culture is an error and doesn't fall back to the current one.
        NumberSystem::Convert("1", 10, 2, chars, 15, true, true, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "info");
    }
}

}  // namespace
}  // namespace Mervane::Numerics
