/*
 * Pins down the observable behaviour of BigInteger: its 32-bit word encoding, arithmetic, bit
 * operations, size limits, comparison, number functions and text conversion. Nearly every test
 * walks a table of inputs and expected values, and a few shared helpers build values from decimal
 * text, read the encoding back and check exception messages. Results are mostly compared as text,
 * because NaN and the infinities are not equal to themselves under the == operator. Expected
 * messages are mostly fetched from ResourceManager, so the tests fix which message is used and
 * with which arguments, not its wording.
 */
#include "numerics/BigInteger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Exceptions.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/IBigNumber.h"
#include "numerics/IMathComparison.h"
#include "numerics/IMathEqualComparison.h"
#include "numerics/INumber.h"
#include "numerics/ListSet.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {
namespace {

using Resources::ResourceManager;

// Checked at compile time: if BigInteger stops meeting one of these concepts, the build of this
// test breaks before any test can run.
static_assert(NumberValue<BigInteger>);
static_assert(IMathComparison<BigInteger>);
static_assert(IMathEqualComparison<BigInteger>);
static_assert(IBigNumber<BigInteger>);

// Static storage lets the captureless lambdas further down use these three constants directly.
const BigInteger NaN = BigInteger::NaN();
const BigInteger PlusInf = BigInteger::PositiveInfinity();
const BigInteger MinusInf = BigInteger::NegativeInfinity();

// Gives values too wide for an integer literal. It relies on Parse, so a parser defect can show up
// as failures in tests about other things.
BigInteger Big(const char* text) { return BigInteger::Parse(text); }

// The 32-bit words of the limb encoding, least significant first, read through the bit indexer.
std::vector<std::uint32_t> EncodingWords(const BigInteger& x) {
    std::vector<std::uint32_t> words;
    // The loop has no bound of its own. It ends when the indexer throws for the first bit past the
    // encoding, so the number of words is itself part of what is tested.
    for (std::int64_t bit = 0;; ++bit) {
        bool value;
        try {
            value = x[bit];
        } catch (const Base::IndexOutOfRangeException&) {
            return words;
        }
        // A word is added at its first bit even if all its bits turn out clear, so zero words at
        // the top stay visible: -18446744073709551616 reads as {0, 0}, not as an empty list.
        if (bit % 32 == 0) words.push_back(0);
        if (value) words.back() |= std::uint32_t{1} << (bit % 32);
    }
}

// Requires both the exception type, or one derived from it, and the complete message. An exception
// of an unrelated type is not caught here and leaves the helper.
template <class Exception, class Action>
void ExpectThrowWithMessage(Action action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// The words are listed least significant first. The hash is signed, as GetHashCode returns it.
struct EncodingCase {
    const char* value;
    std::vector<std::uint32_t> words;
    std::int32_t hash;
};

TEST(BigIntegerEncoding, WordsAndHashFollowTheTwosComplementEncoding) {
    // The magnitude decides the number of words, and no extra sign word is added. So -2147483649,
    // with magnitude 0x80000001, is the single word 0x7FFFFFFF, whose top bit is clear. In every
    // row the hash is the XOR of the words, with a further 1 mixed in for positive values: 5 gives
    // 5 ^ 1 = 4, and -4294967297 gives 0xFFFFFFFF ^ 0xFFFFFFFE = 1.
    const EncodingCase cases[] = {
        {"0", {0}, 0},
        {"5", {5}, 1 ^ 5},
        {"-5", {0xFFFFFFFB}, -5},
        {"-1", {0xFFFFFFFF}, -1},
        {"2147483648", {0x80000000}, static_cast<std::int32_t>(0x80000001)},
        {"-2147483648", {0x80000000}, static_cast<std::int32_t>(0x80000000)},
        {"-2147483649", {0x7FFFFFFF}, 0x7FFFFFFF},
        {"4294967296", {0, 1}, 0},
        {"-4294967296", {0}, 0},  // beyond the top word a negative value reads as 0xFFFFFFFF
        {"-4294967297", {0xFFFFFFFF, 0xFFFFFFFE}, 1},
        {"18446744073709551616", {0, 0, 1}, 0},
        {"-18446744073709551616", {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const BigInteger x = Big(c.value);
        EXPECT_EQ(EncodingWords(x), c.words);
        EXPECT_EQ(x.GetHashCode(), c.hash);
        // The hash goes through uint32_t first so that widening to size_t fills with zeros. For -5
        // that is 0xFFFFFFFB; a direct cast on a 64-bit platform would extend the sign instead.
        EXPECT_EQ(std::hash<BigInteger>()(x), static_cast<std::size_t>(static_cast<std::uint32_t>(c.hash)));
    }
    // NaN has no bit that can be read, not even bit 0, and a negative index is refused as well.
    EXPECT_THROW(NaN.GetBit(0), Base::IndexOutOfRangeException);
    EXPECT_THROW(BigInteger(5).GetBit(-1), Base::IndexOutOfRangeException);
    // The value 5 takes one word, so 31 is its last valid index and 32 the first one outside.
    ExpectThrowWithMessage<Base::IndexOutOfRangeException>([] { (void)BigInteger(5)[32]; },
                                                           ResourceManager::GetMessage("IndexOutRange"));
}

// The order here is the reverse of the one EncodingWords returns: {1, 0} is 2^32.
TEST(BigIntegerEncoding, WordConstructorsReadTheEncodingMostSignificantWordFirst) {
    using Words = std::vector<std::uint32_t>;
    struct Case {
        Words words;
        // True reads the words as a positive number, false as the two's complement of a negative
        // one, and nullopt gives zero whatever the words hold.
        std::optional<bool> sign;
        const char* expected;
    };
    // With sign false, n nonzero words stand for their unsigned value minus 2^(32n). So {5} is 5 -
    // 4294967296 = -4294967291, and {1, 0} is 2^32 - 2^64. Words that are all zero give 0 under
    // either sign.
    const Case cases[] = {
        {{0xFFFFFFFF}, false, "-1"},
        {{0xFFFFFFFF, 0xFFFFFFFB}, false, "-5"},
        {{0x00000005}, false, "-4294967291"},
        {{0x80000000}, true, "2147483648"},
        {{1, 0}, true, "4294967296"},
        {{0, 0, 0}, true, "0"},
        {{0, 0}, false, "0"},
        {{7}, std::nullopt, "0"},
        {{0}, false, "0"},
        {{0x00000001, 0x00000000}, false, "-18446744069414584320"},
    };
    for (const auto& c : cases) EXPECT_EQ(BigInteger(c.words, c.sign).ToString(), c.expected);
    // Without a sign argument the words are read as a positive number, so 64 set bits are 2^64 - 1
    // and not -1.
    EXPECT_EQ(BigInteger(Words{0xFFFFFFFF, 0xFFFFFFFF}).ToString(), "18446744073709551615");
    EXPECT_TRUE(BigInteger(Words{0, 0}).IsZero());
}

// The casts take the words of the encoding and do not extend the sign. A negative value that fills
// one word therefore has zeros in its upper half, while -4294967297 has two words and fills all 64
// bits.
TEST(BigIntegerEncoding, ConversionsToUnsignedTakeTheLowWords) {
    EXPECT_EQ(static_cast<std::uint32_t>(BigInteger(-5)), 0xFFFFFFFBu);
    EXPECT_EQ(static_cast<std::uint64_t>(BigInteger(-1)), 0xFFFFFFFFull);  // one word: no high word
    EXPECT_EQ(static_cast<std::uint64_t>(Big("-4294967297")), 0xFFFFFFFEFFFFFFFFull);
    EXPECT_EQ(static_cast<std::uint64_t>(Big("4294967301")), 4294967301ull);
    EXPECT_EQ(static_cast<std::uint64_t>(BigInteger()), 0u);
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>(
        [] { (void)static_cast<std::uint32_t>(NaN); },
        ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValueCast"));
    EXPECT_THROW((void)static_cast<std::uint64_t>(PlusInf), Base::ArgumentOutOfRangeException);

    // The accepted range runs from 0 to 2147483647. Negative values, larger ones and NaN all raise
    // ArgumentNullException, the type callers have to catch.
    EXPECT_EQ(BigInteger::ToInt32(BigInteger(2147483647)), 2147483647);
    EXPECT_EQ(BigInteger::ToInt32(BigInteger()), 0);
    for (const BigInteger& bad : {BigInteger(-1), Big("2147483648"), Big("-4294967296"), NaN})
        EXPECT_THROW(BigInteger::ToInt32(bad), Base::ArgumentNullException) << bad;
}

TEST(BigIntegerConstruction, IntegerAndDecimalExponentConstructors) {
    // The literal types matter, as they select constructors of different width and signedness.
    // INT64_MIN is the edge case, since its magnitude 2^63 does not fit a signed 64-bit integer.
    EXPECT_EQ(BigInteger(4294967296ull).ToString(), "4294967296");
    EXPECT_EQ(BigInteger(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(4294967295u).ToString(), "4294967295");
    // The second argument is a power of ten: (5, 3) is 5 * 10^3. A zero or negative exponent
    // leaves the value as it is, so (5, -2) stays 5 and is not divided.
    EXPECT_EQ(BigInteger(5, 3).ToString(), "5000");
    EXPECT_EQ(BigInteger(-12, 20).ToString(), "-1200000000000000000000");
    EXPECT_EQ(BigInteger(5, 0).ToString(), "5");
    EXPECT_EQ(BigInteger(5, -2).ToString(), "5");
    EXPECT_TRUE(BigInteger().IsZero());
    EXPECT_TRUE(BigInteger::Empty().IsZero());
    const BigInteger copy = NaN;  // copies keep the special value
    EXPECT_EQ(copy.SpecialValue(), SpecialValues::NaN);
}

// Results of the arithmetic operators, written as text ("NaN", "+∞", "-∞" or digits).
struct ArithmeticCase {
    BigInteger a;
    char op;
    BigInteger b;
    const char* expected;
};

// The default branch takes the remainder, so an operator character missing from the switch would
// silently be computed as '%'.
std::string Apply(const ArithmeticCase& c) {
    switch (c.op) {
        case '+': return (c.a + c.b).ToString();
        case '-': return (c.a - c.b).ToString();
        case '*': return (c.a * c.b).ToString();
        case '/': return (c.a / c.b).ToString();
        default: return (c.a % c.b).ToString();
    }
}

TEST(BigIntegerArithmetic, SignsAndSpecialValuesFollowTheRules) {
    // Division truncates toward zero and the remainder takes the sign of the dividend, so a = (a /
    // b) * b + a % b holds for finite operands with b nonzero: -7 = -3 * 2 + -1. Division by zero
    // yields NaN and does not throw. A finite value divided by an infinity is 0 and leaves itself
    // as remainder, and an infinity times zero is 0, not NaN. The last three rows carry or borrow
    // across 64-bit borders.
    const ArithmeticCase cases[] = {
        {-7, '/', 2, "-3"},
        {-7, '%', 2, "-1"},
        {-3, '%', 5, "-3"},
        {3, '%', -5, "3"},
        {7, '/', -2, "-3"},
        {7, '/', 0, "NaN"},
        {0, '/', 0, "NaN"},
        {0, '/', 5, "0"},
        {5, '/', PlusInf, "0"},
        {-5, '/', MinusInf, "0"},
        {PlusInf, '/', -2, "-∞"},
        {MinusInf, '/', -2, "+∞"},
        {PlusInf, '/', PlusInf, "NaN"},
        {PlusInf, '/', 0, "NaN"},
        {NaN, '/', 1, "NaN"},
        {5, '%', PlusInf, "5"},
        {-5, '%', MinusInf, "-5"},
        {PlusInf, '%', 5, "NaN"},
        {5, '%', 0, "NaN"},
        {5, '%', NaN, "NaN"},
        {PlusInf, '*', 0, "0"},
        {0, '*', MinusInf, "0"},
        {MinusInf, '*', -2, "+∞"},
        {MinusInf, '*', PlusInf, "-∞"},
        {NaN, '*', 0, "NaN"},
        {PlusInf, '+', MinusInf, "NaN"},
        {PlusInf, '+', 5, "+∞"},
        {0, '+', MinusInf, "-∞"},
        {NaN, '+', PlusInf, "NaN"},
        {PlusInf, '-', PlusInf, "NaN"},
        {MinusInf, '-', MinusInf, "NaN"},
        {5, '-', PlusInf, "-∞"},
        {5, '-', MinusInf, "+∞"},
        {PlusInf, '-', MinusInf, "+∞"},
        {-5, '+', 5, "0"},
        {Big("18446744073709551615"), '+', 1, "18446744073709551616"},
        {Big("-18446744073709551616"), '+', 1, "-18446744073709551615"},
        {Big("340282366920938463463374607431768211456"), '-', 1, "340282366920938463463374607431768211455"},
    };
    // The comparison uses text because an expected NaN or infinity could never match through ==.
    for (const auto& c : cases) EXPECT_EQ(Apply(c), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
}

TEST(BigIntegerArithmetic, UnaryOperatorsAndNamedForms) {
    EXPECT_EQ((-PlusInf).ToString(), "-∞");
    EXPECT_EQ((-NaN).ToString(), "NaN");
    EXPECT_EQ((-BigInteger()).ToString(), "0");
    EXPECT_EQ(BigInteger::Abs(NaN).ToString(), "NaN");
    EXPECT_EQ(BigInteger::Abs(MinusInf).ToString(), "+∞");
    EXPECT_EQ(BigInteger::Abs(-5).ToString(), "5");
    // The value crosses zero in both directions. The postfix form must return the old value 0 and
    // leave -1 behind, and zero must print without a minus sign.
    BigInteger x = -1;
    EXPECT_EQ((++x).ToString(), "0");
    EXPECT_EQ((x--).ToString(), "0");
    EXPECT_EQ(x.ToString(), "-1");
    EXPECT_EQ(BigInteger::Increment(Big("-4294967296")).ToString(), "-4294967295");
    EXPECT_EQ(BigInteger::Decrement(MinusInf).ToString(), "-∞");
    EXPECT_EQ(BigInteger::Negate(Big("-18446744073709551616")), Big("18446744073709551616"));
}

TEST(BigIntegerBits, ShiftsAndBitwiseOperationsActOnTwosComplement) {
    struct Case {
        BigInteger actual;
        const char* expected;
    };
    // Negative operands act as if their sign bits went on forever. Complement is -x - 1, and a
    // right shift rounds down, so -5 >> 1 is -3 whereas division by 2 would give -2. A negative
    // count shifts the other way: 5 << -1 is 2 and 5 >> -2 is 20. For -6 & 7 the low bits are 1010
    // & 0111 = 0010, which is 2.
    const Case cases[] = {
        {~BigInteger(0), "-1"},
        {~BigInteger(-1), "0"},
        {~BigInteger(5), "-6"},
        {~Big("-4294967296"), "4294967295"},
        {BigInteger(-5) >> 1, "-3"},
        {BigInteger(-1) >> 100, "-1"},
        {BigInteger(5) >> 100, "0"},
        {BigInteger(-5) << 33, "-42949672960"},
        {BigInteger(5) << -1, "2"},
        {BigInteger(5) >> -2, "20"},
        {Big("2147483648") | BigInteger(1), "2147483649"},
        {BigInteger(-6) & BigInteger(7), "2"},
        {BigInteger(-6) | BigInteger(3), "-5"},
        {BigInteger(-6) ^ BigInteger(-3), "7"},
        {Big("-4294967296") & Big("4294967295"), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual.ToString(), c.expected);
    // Shifts, the binary operators and complement share this one message. Unlike arithmetic, bit
    // operations throw on NaN and the infinities and do not pass them on.
    const std::string message = ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValue");
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>([] { (void)(NaN << 1); }, message);
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>([] { (void)(PlusInf >> 1); }, message);
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>([] { (void)(BigInteger(1) & MinusInf); }, message);
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>([] { (void)~NaN; }, message);
}

// Results known beforehand to exceed MaxResultBits raise at once, before any work.
TEST(BigIntegerLimits, ResultsBeyondTheLimitRaiseBeforeAnyWork) {
    // Signed, because it serves as a shift count and as an exponent below. The result 1 << limit
    // has limit + 1 bits, and -3 << (limit - 1) has 2 + limit - 1, so both pass the limit by a
    // single bit.
    const auto limit = static_cast<std::int64_t>(BigInteger::MaxResultBits);
    EXPECT_THROW((void)(BigInteger(1) << (std::int64_t{1} << 40)), std::length_error);
    EXPECT_THROW((void)(BigInteger(1) << limit), std::length_error);
    EXPECT_THROW((void)(BigInteger(-3) << (limit - 1)), std::length_error);
    EXPECT_THROW((void)BigInteger::Pow(3, Big("1000000000000")), std::length_error);
    EXPECT_THROW((void)BigInteger::Pow(10, Big("82000000000")), std::length_error);
    EXPECT_THROW((void)BigInteger::Pow(-2, BigInteger(limit)), std::length_error);
    // Ten to the power n needs about 3.32 * n bits, so this constructor call asks for roughly 6.6
    // billion bits. The check has to come from such an estimate, since building the number first
    // would defeat its purpose.
    EXPECT_THROW((void)BigInteger(7, 2'000'000'000), std::length_error);
    EXPECT_THROW((void)BigInteger::Factorial(Big("300000000")), std::length_error);
    // Bases whose powers stay small are not refused.
    EXPECT_EQ(BigInteger::Pow(-1, Big("100000000000000000001")).ToString(), "-1");
    EXPECT_EQ(BigInteger::Pow(0, Big("100000000000000000000")).ToString(), "0");
}

TEST(BigIntegerBits, BitLengthAndLeadingBitsReadTheMagnitude) {
    struct Case {
        BigInteger value;
        std::uint64_t bitLength;
        // The top 64 bits of the magnitude if it is longer than 64 bits, otherwise the whole
        // magnitude without shifting it up.
        std::uint64_t leading;
    };
    // The leading bits are cut off, not rounded: 2^65 - 1 loses its lowest bit and gives 64 ones.
    // In the row shifted by 200, 0x1234567 has 25 bits, so the length is 225 and the top 64 bits
    // are 0x1234567 << 39. The sign is ignored, and special values report 0 for both.
    const Case cases[] = {
        {BigInteger(0), 0, 0},
        {BigInteger(1), 1, 1},
        {BigInteger(-5), 3, 5},
        {Big("18446744073709551615"), 64, 0xFFFFFFFFFFFFFFFFull},
        {Big("18446744073709551616"), 65, 0x8000000000000000ull},
        {Big("-36893488147419103231"), 65, 0xFFFFFFFFFFFFFFFFull},  // 2^65 − 1
        {(BigInteger(0x1234567) << 200) + BigInteger(1), 225, 0x91A2B38000000000ull},
        {BigInteger(0xABCDEF) << 128, 152, 0xABCDEF0000000000ull},
        {NaN, 0, 0},
        {MinusInf, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.GetBitLength(), c.bitLength) << c.value;
        EXPECT_EQ(c.value.GetLeadingBits64(), c.leading) << c.value;
    }
}

TEST(BigIntegerComparison, SpecialValuesKeepTheirAsymmetricRules) {
    const BigInteger five = 5;
    // The operators are tested through EXPECT_TRUE and EXPECT_FALSE since each has its own rule
    // for special values. NaN > five and five > NaN both hold, so a > b cannot be rewritten as b <
    // a. They cannot be derived from <=> either: it reports NaN as unordered, which would make NaN
    // > five false.
    EXPECT_FALSE(NaN == NaN);
    EXPECT_FALSE(PlusInf == PlusInf);
    EXPECT_TRUE(NaN != NaN);
    EXPECT_TRUE(NaN > five);
    EXPECT_TRUE(five > NaN);
    EXPECT_FALSE(NaN < five);
    EXPECT_TRUE(NaN < PlusInf);
    EXPECT_TRUE(MinusInf < five);
    EXPECT_FALSE(MinusInf < NaN);
    EXPECT_TRUE(five < PlusInf);
    EXPECT_FALSE(PlusInf < PlusInf);
    EXPECT_TRUE(BigInteger(-3) < BigInteger(2));
    EXPECT_TRUE(BigInteger(-3) < BigInteger(-2));
    EXPECT_TRUE(BigInteger(0) <= BigInteger(0));
    // CompareTo ranks NaN above finite values and equal to itself, unlike ==. An infinity compared
    // with itself gives -1 and not 0, so code that sorts or searches by CompareTo can't count on
    // finding an equal infinity.
    EXPECT_EQ(NaN.CompareTo(five), 1);
    EXPECT_EQ(five.CompareTo(NaN), -1);
    EXPECT_EQ(NaN.CompareTo(NaN), 0);
    EXPECT_EQ(PlusInf.CompareTo(PlusInf), -1);
    EXPECT_EQ(five.CompareTo(BigInteger(5)), 0);
    EXPECT_EQ(PlusInf.CompareTo(five), 1);
    EXPECT_TRUE(five.Equals(BigInteger(5)));
    EXPECT_TRUE(five.IsGreater(4) && five.IsGreaterEqual(5) && five.IsSmaller(6) && five.IsSmallerEqual(5));
    EXPECT_TRUE(five.IsEqual(5) && five.IsNotEqual(4));
    EXPECT_EQ(BigInteger(3) <=> BigInteger(5), std::partial_ordering::less);
    EXPECT_EQ(NaN <=> five, std::partial_ordering::unordered);
    EXPECT_EQ(MinusInf <=> BigInteger(-7), std::partial_ordering::less);
    // Sgn gives 1 for NaN, although IsNegative also returns true for it. The two must not be used
    // interchangeably on special values.
    EXPECT_EQ(BigInteger::Sgn(MinusInf), -1);
    EXPECT_EQ(BigInteger::Sgn(NaN), 1);
    EXPECT_EQ(BigInteger::Sgn(BigInteger()), 0);
}

TEST(BigIntegerPredicates, SignsParityAndDomains) {
    EXPECT_TRUE(NaN.IsNegative());
    EXPECT_FALSE(NaN.IsPositiv());
    EXPECT_TRUE(PlusInf.IsPositiv());
    EXPECT_FALSE(PlusInf.IsZero());
    // Zero is neither positive nor negative, so !IsNegative() does not imply IsPositiv().
    EXPECT_FALSE(BigInteger().IsPositiv() || BigInteger().IsNegative());
    EXPECT_TRUE(BigInteger().IsEven());
    // NaN has no parity; a false IsEven() therefore does not mean that the value is odd.
    EXPECT_FALSE(NaN.IsEven() || NaN.IsOdd());
    EXPECT_TRUE(BigInteger(-3).IsOdd());
    EXPECT_TRUE(Big("-18446744073709551616").IsEven());
    // The Natural domain includes zero, and NaturalWithoutZero exists for the stricter test.
    EXPECT_TRUE(BigInteger().IsInDomain(DomainSets::Natural));
    EXPECT_FALSE(BigInteger().IsInDomain(DomainSets::NaturalWithoutZero));
    EXPECT_FALSE(BigInteger(-1).IsInDomain(DomainSets::Natural));
    EXPECT_TRUE(BigInteger(-1).IsInDomain(DomainSets::Integer));
    // The addresses are compared, so Result() has to return a reference to the object itself and
    // not to a copy.
    EXPECT_EQ(&NaN.Result(), &NaN);
}

TEST(BigIntegerFunctions, PowHandlesNegativeAndInfiniteExponents) {
    struct Case {
        BigInteger base, exponent;
        const char* expected;
    };
    // A negative finite exponent keeps the integer part of the reciprocal: 2^-1 is 0, 1 and -1
    // stay within the integers, and 0^-1 is NaN. NaN wins even over the exponent 0, while 0^0 is
    // 1. With an infinite exponent the base 1 stays 1, but -1 goes to +∞. The exponent 10^23 + 1
    // does not fit in 64 bits, so its parity has to be read from the BigInteger itself.
    const Case cases[] = {
        {2, 10, "1024"},
        {-2, 3, "-8"},
        {-2, 4, "16"},
        {7, 0, "1"},
        {NaN, 0, "NaN"},
        {0, 0, "1"},
        {0, -1, "NaN"},
        {1, -5, "1"},
        {-1, -3, "-1"},
        {-1, -4, "1"},
        {2, -1, "0"},
        {0, PlusInf, "0"},
        {1, PlusInf, "1"},
        {2, PlusInf, "+∞"},
        {-1, PlusInf, "+∞"},
        {0, MinusInf, "NaN"},
        {1, MinusInf, "1"},
        {5, MinusInf, "0"},
        {2, NaN, "NaN"},
        {MinusInf, 3, "-∞"},
        {MinusInf, 2, "+∞"},
        {0, 5, "0"},
        {-1, Big("100000000000000000000001"), "-1"},
        {Big("-18446744073709551616"), 2, "340282366920938463463374607431768211456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigInteger::Pow(c.base, c.exponent).ToString(), c.expected) << c.base << " ^ " << c.exponent;
}

TEST(BigIntegerFunctions, FactorialLogarithmAndCubeRoot) {
    EXPECT_EQ(BigInteger::Factorial(25).ToString(), "15511210043330985984000000");
    EXPECT_EQ(BigInteger::Factorial(0).ToString(), "1");
    EXPECT_EQ(BigInteger::Factorial(1).ToString(), "1");
    // Only +∞ passes through the factorial. NaN, -∞ and negative numbers give NaN and do not
    // throw.
    EXPECT_EQ(BigInteger::Factorial(PlusInf).ToString(), "+∞");
    for (const BigInteger& n : {NaN, MinusInf, BigInteger(-3)}) EXPECT_EQ(BigInteger::Factorial(n).ToString(), "NaN");
    // Checks the number of decimal digits of 1000!, which covers a long product without spelling
    // it out.
    EXPECT_EQ(BigInteger::Factorial(1000).ToString().size(), 2568u);

    // Log10 rounds down and uses the magnitude, so -999 gives 2, and zero gives 0 by convention.
    // The value 18446744073709551615 has 20 digits, hence 19.
    const std::pair<const char*, std::int64_t> logs[] = {{"0", 0},    {"9", 0},    {"10", 1},
                                                         {"-999", 2}, {"1000", 3}, {"18446744073709551615", 19}};
    for (const auto& [value, expected] : logs) EXPECT_EQ(BigInteger::Log10(Big(value)), expected) << value;
    // These neighbours lie on either side of a power of ten and differ only in the last of some
    // 300 digits. A double cannot tell them apart, so an estimate alone would get one of them
    // wrong.
    EXPECT_EQ(BigInteger::Log10(BigInteger::Pow(10, 300)), 300);
    EXPECT_EQ(BigInteger::Log10(BigInteger::Pow(10, 300) - 1), 299);
    EXPECT_THROW(BigInteger::Log10(NaN), Base::ArgumentOutOfRangeException);

    // The root is truncated toward zero: -28 gives -3, where rounding down would give -4. The last
    // two rows are 10^30 and the number just below it, which must give 10^10 and 10^10 - 1.
    const std::pair<const char*, const char*> roots[] = {{"27", "3"},
                                                         {"26", "2"},
                                                         {"-27", "-3"},
                                                         {"-28", "-3"},
                                                         {"0", "0"},
                                                         {"1", "1"},
                                                         {"-1", "-1"},
                                                         {"1000000000000000000000000000000", "10000000000"},
                                                         {"999999999999999999999999999999", "9999999999"}};
    for (const auto& [value, expected] : roots) EXPECT_EQ(BigInteger::CubeRoot(Big(value)).ToString(), expected);
}

TEST(BigIntegerFunctions, GreatestCommonDivisorAndSmallestCommonMultiple) {
    struct Case {
        BigInteger a, b;
        const char* expected;
    };
    // The result is never negative, whatever the signs, and a single zero operand leaves the
    // magnitude of the other. The last row is (2^31 - 1) * (2^61 - 1) against its larger factor,
    // with one operand wider than 64 bits.
    const Case cases[] = {
        {12, 18, "6"},
        {25, 50, "25"},
        {125, 250, "125"},
        {7, 14, "7"},
        {4, 2, "2"},
        {-6, 4, "2"},
        {1, 0, "1"},
        {0, 9, "9"},
        {0, -9, "9"},
        {-9, 0, "9"},
        {Big("4951760154835678088235319297"), Big("2305843009213693951"), "2305843009213693951"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BigInteger::GreatestCommonDivisor(c.a, c.b).ToString(), c.expected) << c.a << ", " << c.b;
    const std::string onlyZero = ResourceManager::GetMessage("Arith_GCDConatinsOnlyZero");
    // Every integer divides zero, so two zeros have no greatest common divisor, and the call
    // throws.
    ExpectThrowWithMessage<Base::ArithmeticException>([] { BigInteger::GreatestCommonDivisor(0, 0); }, onlyZero);

    // Zeros in a list don't affect the result as long as another member is nonzero; a list of
    // zeros alone fails just like the pair above.
    const std::vector<BigInteger> members = {0, 12, -18, 30};
    EXPECT_EQ(BigInteger::GreatestCommonDivisor(members).ToString(), "6");
    const std::vector<BigInteger> zeros = {0, 0};
    ExpectThrowWithMessage<Base::ArithmeticException>([&] { BigInteger::GreatestCommonDivisor(zeros); }, onlyZero);

    // Signs are ignored: 4, -6 and 10 give 60, the same as the ListSet without the minus.
    const std::vector<BigInteger> multiples = {4, -6, 10};
    EXPECT_EQ(BigInteger::SmallestCommonMultiple(multiples).ToString(), "60");
    EXPECT_EQ(BigInteger::SmallestCommonMultiple(ListSet<BigInteger>{4, 6, 10}).ToString(), "60");
    EXPECT_EQ(BigInteger::GreatestCommonDivisor(ListSet<BigInteger>{0, 12, 18}).ToString(), "6");
    // One zero is enough to make the multiple fail, unlike the divisor, where zeros are tolerated
    // beside other numbers.
    const std::vector<BigInteger> withZero = {3, 0};
    ExpectThrowWithMessage<Base::ArithmeticException>([&] { BigInteger::SmallestCommonMultiple(withZero); },
                                                      ResourceManager::GetMessage("Arith_SCMContainsZero"));
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>(
        [] { BigInteger::SmallestCommonMultiple(std::span<const BigInteger>()); },
        ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "numbers.Length", "0"));
}

TEST(BigIntegerFunctions, PrimeFactorsInAscendingOrderWithMultiplicity) {
    struct Case {
        BigInteger n;
        std::vector<const char*> factors;
    };
    // The number 1 has an empty list, and a repeated prime appears once for each power, as in 1009
    // twice for 1018081. The two widest rows are the product of the primes 2^31 - 1 and 2^61 - 1,
    // and the prime 2^89 - 1, which is out of reach for plain trial division.
    const Case cases[] = {
        {1, {}},
        {12, {"2", "2", "3"}},
        {97, {"97"}},
        {1018081, {"1009", "1009"}},
        {600851475143, {"71", "839", "1471", "6857"}},
        {Big("4951760154835678088235319297"), {"2147483647", "2305843009213693951"}},
        {Big("618970019642690137449562111"), {"618970019642690137449562111"}},
    };
    for (const auto& c : cases) {
        const ListSet<BigInteger> factors = BigInteger::PrimeFactors(c.n);
        std::vector<std::string> actual;
        for (const BigInteger& f : factors) actual.push_back(f.ToString());
        EXPECT_EQ(actual, std::vector<std::string>(c.factors.begin(), c.factors.end())) << c.n;
        EXPECT_EQ(factors.SpecialValue(), SpecialValues::None);
    }
    // Zero, negative numbers and special values don't throw. The returned set is marked NaN
    // instead, so callers have to look at SpecialValue() to tell this from the empty list of 1.
    for (const BigInteger& n : {BigInteger(0), BigInteger(-12), NaN, PlusInf})
        EXPECT_EQ(BigInteger::PrimeFactors(n).SpecialValue(), SpecialValues::NaN) << n;
}

TEST(BigIntegerFunctions, MinAndMaxByCompareTo) {
    const std::vector<BigInteger> values = {3, -7, Big("100000000000000000000"), 0};
    EXPECT_EQ(BigInteger::Min(values).ToString(), "-7");
    EXPECT_EQ(BigInteger::Max(values).ToString(), "100000000000000000000");
    // NaN is the maximum because CompareTo ranks it above finite numbers.
    const std::vector<BigInteger> withNaN = {3, NaN};
    EXPECT_EQ(BigInteger::Max(withNaN).ToString(), "NaN");
    EXPECT_THROW(BigInteger::Min({}), Base::ArgumentOutOfRangeException);
}

TEST(BigIntegerText, RadixDigitsAndGrouping) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Zero prints as "0" even when the alphabet lacks that character, while 6 in base 2 over "ab"
    // is 110 and so "bba". Alphabets count characters, not bytes: 10 in base 3 is 101, hence
    // "βαβ". NaN prints even with radix 1, which a finite number refuses, so special values are
    // handled ahead of the radix check.
    const Case cases[] = {
        {BigInteger(1234567).ToString(10, true), "1,234,567"},
        {BigInteger(123).ToString(10, true), "123"},
        {BigInteger(-1234).ToString(10, true), "-1,234"},
        {BigInteger(5).ToString(2), "101"},
        {BigInteger(-255).ToString(16), "-FF"},
        {BigInteger(1295).ToString(36), "ZZ"},
        {BigInteger(0).ToString(2, "ab", false), "0"},
        {BigInteger(6).ToString(2, "ab", false), "bba"},
        {BigInteger(10).ToString(3, "αβγ", false), "βαβ"},
        {NaN.ToString(1), "NaN"},
        {PlusInf.ToString(), "+∞"},
        {MinusInf.ToString(), "-∞"},
        {fmt::format("{:>6}", BigInteger(-42)), "   -42"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    std::ostringstream out;
    out << Big("-123456789012345678901234567890");
    EXPECT_EQ(out.str(), "-123456789012345678901234567890");

    ExpectThrowWithMessage<Base::ArgumentNullException>([] { (void)BigInteger(5).ToString(10, "", false); },
                                                        ResourceManager::GetMessage("ArgNull_ParamCantNull", "digits"));
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>(
        [] { (void)BigInteger(5).ToString(37); },
        ResourceManager::GetMessage("ArgOutRang_ParamMustInRange", "radix", "2", "digits.Length (36)"));
    EXPECT_THROW((void)BigInteger(5).ToString(1), Base::ArgumentOutOfRangeException);
    // Letters that differ only in case count as the same digit, so "0Aa" holds a duplicate.
    ExpectThrowWithMessage<Base::ArgumentException>([] { (void)BigInteger(5).ToString(3, "0Aa", false); },
                                                    ResourceManager::GetMessage("Arg_CantContainsDuplicates"));
}

TEST(BigIntegerText, ParseSignsPrefixesAndSpecialTexts) {
    struct Case {
        BigInteger actual;
        const char* expected;
    };
    // Passing DigitSet without a radix lets a 0x prefix, after an optional sign, select base 16.
    // Digits match regardless of case, so "BAA" over "ab" is binary 100, which is 4. In the
    // alphabet starting with a blank, that blank is the digit zero, so "5 5" is 505.
    const Case cases[] = {
        {Big("-000"), "0"},
        {Big("+000"), "0"},
        {Big("+42"), "42"},
        {Big("-42"), "-42"},
        {Big("0007"), "7"},
        {BigInteger::Parse("0x1F", BigInteger::DigitSet), "31"},
        {BigInteger::Parse("-0x1f", BigInteger::DigitSet), "-31"},
        {BigInteger::Parse("+0X10", BigInteger::DigitSet), "16"},
        {BigInteger::Parse("zz", 36), "1295"},
        {BigInteger::Parse("BAA", "ab", 2), "4"},
        {BigInteger::Parse("βαβ", "αβγ", 3), "10"},
        {BigInteger::Parse(" 5 ", " 123456789", 10), "5"},  // outer blanks are trimmed, even as digits
        {BigInteger::Parse("5 5", " 123456789", 10), "505"},
        {Big("∞"), "+∞"},
        {Big("+INFINITY"), "+∞"},
        {Big("-Infinity"), "-∞"},
        {Big("-∞"), "-∞"},
        {Big("NaN"), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual.ToString(), c.expected);
}

TEST(BigIntegerText, ParseErrorsCarryTheirMessages) {
    ExpectThrowWithMessage<Base::ArgumentNullException>([] { Big(""); },
                                                        ResourceManager::GetMessage("ArgNull_ParamCantNull", "value"));
    ExpectThrowWithMessage<Base::ArgumentNullException>([] { BigInteger::Parse("1", "", 10); },
                                                        ResourceManager::GetMessage("ArgNull_ParamCantNull", "digits"));
    // This text is written out because the expected message is a fixed string and not a
    // ResourceManager entry.
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>([] { BigInteger::Parse("1", 1); }, "radix >= 2!");
    ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>(
        [] { BigInteger::Parse("1", "0123456789", 11); },
        ResourceManager::GetMessage("ArgOutRang_ParamMustSmaller", "radix", "digits.Length"));
    // Characters outside the alphabet raise ArgumentOutOfRangeException, whereas misplaced signs
    // raise ArithmeticException. The blank in " 12" is refused because the alphabet lacks it, and
    // the digit of another script is refused for the same reason.
    const std::string outOfRange =
        ResourceManager::GetMessage("ArgOutRang_OnlyContainsCharsInRange", "value", "0", "radix (10)");
    for (const char* text : {"12a", " 12", "1.5", "٣"})
        ExpectThrowWithMessage<Base::ArgumentOutOfRangeException>([&] { BigInteger::Parse(text, "0123456789", 10); },
                                                                  outOfRange);
    const std::string invalid = ResourceManager::GetMessage("Arith_InvalidChar");
    // A sign needs digits after it, and only one sign leads.
    for (const char* text : {"1-2", "--5", "5+", "+-5", "-+5", "++5", "-", "+"}) {
        SCOPED_TRACE(text);
        ExpectThrowWithMessage<Base::ArithmeticException>([&] { BigInteger::Parse(text, 10); }, invalid);
        ExpectThrowWithMessage<Base::ArithmeticException>([&] { BigInteger::Parse(text, BigInteger::DigitSet); },
                                                          invalid);
        // TryParse must report the same malformed texts by returning false and not by throwing.
        BigInteger parsed;
        EXPECT_FALSE(BigInteger::TryParse(text, 16, BigInteger::DigitSet, parsed));
    }
    // A prefix with no digits after it is as invalid as a lone sign.
    ExpectThrowWithMessage<Base::ArithmeticException>([] { BigInteger::Parse("-0x", BigInteger::DigitSet); }, invalid);
    // Parse reports a repeated digit with its own exception type and message key, different from
    // those ToString uses for the same mistake.
    ExpectThrowWithMessage<ArgumentDoubleException>([] { BigInteger::Parse("1", "0012", 3); },
                                                    ResourceManager::GetMessage("ArgDbl_CantContainsDuplicates"));

    // Starts at 7 so that the reset to zero after a failed TryParse can be seen; the earlier value
    // is not kept.
    BigInteger result = 7;
    EXPECT_FALSE(BigInteger::TryParse("1-2", 10, BigInteger::DigitSet, result));
    EXPECT_TRUE(result.IsZero());
    EXPECT_TRUE(BigInteger::TryParse("-ff", 16, BigInteger::DigitSet, result));
    EXPECT_EQ(result.ToString(), "-255");
    // ParseString and ParseMSWord overwrite the object they are called on. The first reads decimal
    // here, the second follows the 0x prefix, so "-0x10" becomes -16.
    result.ParseString("123");
    EXPECT_EQ(result.ToString(), "123");
    result.ParseMSWord("-0x10");
    EXPECT_EQ(result.ToString(), "-16");
}

// Lookup needs std::hash and == to agree, so keys built separately from equal values must be
// found, and 5 must stay distinct from -5. NaN and the infinities would not work as keys, because
// they never equal themselves.
TEST(BigIntegerValue, WorksAsAHashKey) {
    std::unordered_set<BigInteger> set = {1, Big("18446744073709551616"), -5};
    EXPECT_EQ(set.count(BigInteger(-5)), 1u);
    EXPECT_EQ(set.count(Big("18446744073709551616")), 1u);
    EXPECT_EQ(set.count(BigInteger(5)), 0u);
}

}  // namespace
}  // namespace Mervane::Numerics
