/*
 * Checks which values TryGetMagnitude128 can hand back as an unsigned 128-bit number. One table
 * pairs each value with the two 64-bit halves expected, or with nullopt where no such number
 * exists. The loop at the end turns each result into Halves and compares the optionals, so a
 * missing magnitude and a wrong one fail through the same check. The sign is dropped: -5 and 5
 * would both give {0, 5}.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "numerics/BigInteger.h"

namespace Mervane::Numerics {
namespace {

using UInt128 = BigInteger::UInt128;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// The 128-bit magnitude as its two 64-bit halves, so that a mismatch prints readably.
struct Halves {
    std::uint64_t high;
    std::uint64_t low;
    friend bool operator==(const Halves&, const Halves&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Halves& h) {
        return out << "{high " << h.high << ", low " << h.low << "}";
    }
};

// An empty optional stays empty, so it can equal an expected nullopt. Otherwise the shift brings
// the upper 64 bits down and the second cast keeps the value modulo 2^64: 2^64 + 1 becomes {1, 1}.
std::optional<Halves> HalvesOf(const std::optional<UInt128>& magnitude) {
    if (!magnitude) return std::nullopt;
    return Halves{static_cast<std::uint64_t>(*magnitude >> 64), static_cast<std::uint64_t>(*magnitude)};
}

// The name is the formula of the value and is printed through SCOPED_TRACE. An expected nullopt
// stands for a magnitude of 2^128 or more, for NaN or for an infinity.
struct MagnitudeCase {
    std::string name;
    BigInteger value;
    std::optional<Halves> expected;
};

TEST(BigIntegerMagnitude, TryGetMagnitude128ReadsMagnitudesBelowTwoTo128) {
    const BigInteger one(1);
    const BigInteger twoTo64 = one << 64;
    const BigInteger twoTo128 = one << 128;
    const BigInteger three(3);
    // From the lowest limb up this is 9, 2^36, 0, 1, because 2^100 = 2^64 * 2^36. Shifting right
    // by 64 leaves 2^128 + 2^36, one bit too wide, while shifting by 100 leaves 2^92 + 1, which
    // fits as {2^28, 1}.
    const BigInteger wide = (one << 192) + (one << 100) + BigInteger(9);  // w, four limbs
    const MagnitudeCase cases[] = {
        {"0", BigInteger(), Halves{0, 0}},
        {"1", one, Halves{0, 1}},
        {"2^64 - 1", BigInteger(kAllOnes), Halves{0, kAllOnes}},
        {"2^64", twoTo64, Halves{1, 0}},
        {"2^64 + 1", twoTo64 + one, Halves{1, 1}},
        {"2^127", one << 127, Halves{std::uint64_t{1} << 63, 0}},
        {"2^128 - 1", twoTo128 - one, Halves{kAllOnes, kAllOnes}},
        {"2^128", twoTo128, std::nullopt},
        {"2^128 + 1", twoTo128 + one, std::nullopt},
        {"10^40", BigInteger::Parse("10000000000000000000000000000000000000000"), std::nullopt},
        {"-1", BigInteger(-1), Halves{0, 1}},
        {"-5", BigInteger(-5), Halves{0, 5}},
        {"-2^63", BigInteger(INT64_MIN), Halves{0, std::uint64_t{1} << 63}},
        {"-2^64", -twoTo64, Halves{1, 0}},
        {"-(2^128 - 1)", one - twoTo128, Halves{kAllOnes, kAllOnes}},
        {"-2^128", -twoTo128, std::nullopt},
        // Results of operations on wider operands: only the limbs left after trimming count.
        {"2^128 - (2^128 - 3)", twoTo128 - (twoTo128 - three), Halves{0, 3}},
        {"(2^64 + 7) - 2^64", (twoTo64 + BigInteger(7)) - twoTo64, Halves{0, 7}},
        {"2^64 - 2^64", twoTo64 - twoTo64, Halves{0, 0}},
        {"2^200 >> 150", (one << 200) >> 150, Halves{0, std::uint64_t{1} << 50}},
        {"w % 2^128", wide % twoTo128, Halves{std::uint64_t{1} << 36, 9}},
        {"w % 2^64", wide % twoTo64, Halves{0, 9}},
        {"w / 2^100", wide / (one << 100), Halves{std::uint64_t{1} << 28, 1}},
        {"w >> 100", wide >> 100, Halves{std::uint64_t{1} << 28, 1}},
        {"w >> 64", wide >> 64, std::nullopt},
        {"w - (w - 3)", wide - (wide - three), Halves{0, 3}},
        {"w & (2^64 - 1)", wide & BigInteger(kAllOnes), Halves{0, 9}},
        {"NaN", BigInteger::NaN(), std::nullopt},
        {"+infinity", BigInteger::PositiveInfinity(), std::nullopt},
        {"-infinity", BigInteger::NegativeInfinity(), std::nullopt},
        {"1 / 0", one / BigInteger(), std::nullopt},
        {"+infinity - +infinity", BigInteger::PositiveInfinity() - BigInteger::PositiveInfinity(), std::nullopt},
    };
    for (const MagnitudeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HalvesOf(c.value.TryGetMagnitude128()), c.expected);
    }
}

}  // namespace
}  // namespace Mervane::Numerics
