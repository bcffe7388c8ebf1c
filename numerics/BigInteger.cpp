/*
 * Implements integers of arbitrary size as a sign of −1, 0 or 1 and a magnitude of 64-bit limbs,
 * least significant first, with a separate tag for NaN and the infinities. Arithmetic settles
 * special values first, then signs, and hands the magnitudes to the Detail routines. Results come
 * back through SetMagnitude or FromMagnitude, which expect trimmed limbs and turn an empty
 * magnitude into zero. Bit access, bitwise operations and the word conversions treat a negative
 * value as two's complement, which is worked out on demand and never stored.
 */
#include "numerics/BigInteger.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/ListSet.h"
#include "numerics/detail/DigitAlphabet.h"
#include "numerics/detail/Divide.h"
#include "numerics/detail/Gcd.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/Primality.h"
#include "numerics/detail/RadixConversion.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

using Detail::Limb;
using Detail::LimbVector;
using Resources::ResourceManager;

namespace {

// Limits the size of results that could never be held (a huge power or factorial).
constexpr std::uint64_t MaxResultBits = std::uint64_t{1} << 38;

// Zero becomes an empty vector rather than one zero limb, because an empty magnitude is how zero
// is recognised throughout.
LimbVector FromUnsigned(unsigned long long value) {
    LimbVector limbs;
    if (value != 0) limbs.push_back(value);
    return limbs;
}

// The longer operand goes first, and one extra limb takes the final carry. When there is no carry
// that limb is zero, and trim removes it so that the size still reflects the value.
LimbVector AddMagnitudes(std::span<const Limb> a, std::span<const Limb> b) {
    if (a.size() < b.size()) std::swap(a, b);
    LimbVector r;
    r.resize_for_overwrite(a.size() + 1);
    r[a.size()] = Detail::Add(r.data(), a.data(), a.size(), b.data(), b.size());
    r.trim();
    return r;
}

// a − b for a ≥ b.
LimbVector SubtractMagnitudes(std::span<const Limb> a, std::span<const Limb> b) {
    LimbVector r;
    r.resize_for_overwrite(a.size());
    // The borrow is ignored because a ≥ b rules one out; SignedSum compares the magnitudes before
    // it picks the order. Equal leading limbs cancel to zero, hence the trim.
    Detail::Sub(r.data(), a.data(), a.size(), b.data(), b.size());
    r.trim();
    return r;
}

int CompareMagnitudes(std::span<const Limb> a, std::span<const Limb> b) {
    return Detail::Compare(a.data(), a.size(), b.data(), b.size());
}

// Relies on a trimmed magnitude: a 1 followed by zero limbs would not be recognised.
bool IsOne(std::span<const Limb> m) { return m.size() == 1 && m[0] == 1; }

[[noreturn]] void ThrowSpecialOperand() {
    throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValue"), "value");
}

// The value in two's complement over n limbs (n above the magnitude's length).
LimbVector TwosComplement(std::span<const Limb> magnitude, bool negative, std::size_t n) {
    LimbVector r;
    r.resize_for_overwrite(n);
    // The limbs above the magnitude must be cleared before the inversion, which then turns them
    // into the ones of the sign extension. For −1 and n = 2, {1, 0} is inverted to {…FE, …FF}, and
    // adding 1 gives two limbs of all ones.
    std::copy(magnitude.begin(), magnitude.end(), r.data());
    std::fill(r.data() + magnitude.size(), r.data() + n, Limb{0});
    if (negative) {
        for (std::size_t i = 0; i < n; ++i) r[i] = ~r[i];
        Detail::Add1(r.data(), r.data(), n, 1);
    }
    return r;
}

// Changes A to Z only, so the UTF-8 bytes of "∞" pass through unaltered and Parse can compare them
// directly.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return lower;
}

// Product of the packed factors [begin, end) by a balanced tree.
LimbVector ProductTree(const std::vector<Limb>& factors, std::size_t begin, std::size_t end) {
    // The range must not be empty, or the recursion would not end. Halving it keeps both operands
    // of each product about equally long, which suits fast multiplication far better than growing
    // one long product by one limb at a time.
    if (end - begin == 1) return FromUnsigned(factors[begin]);
    const std::size_t mid = begin + (end - begin) / 2;
    const LimbVector left = ProductTree(factors, begin, mid);
    const LimbVector right = ProductTree(factors, mid, end);
    LimbVector product;
    Detail::Multiply(product, left.span(), right.span());
    return product;
}

// Square and multiply from the highest set bit down. For exponent 5, binary 101, the result goes
// 1, x, x², x⁴, x⁵. Exponent 0 makes the starting bit −1, so the loop is skipped and 1 is
// returned. Each product is written to scratch and swapped in, so that the output never overlaps
// an operand.
LimbVector Power(std::span<const Limb> base, std::uint64_t exponent) {
    LimbVector result = FromUnsigned(1), scratch;
    for (int bit = 63 - std::countl_zero(exponent); bit >= 0; --bit) {
        Detail::Multiply(scratch, result.span(), result.span());
        std::swap(result, scratch);
        if ((exponent >> bit) & 1) {
            Detail::Multiply(scratch, result.span(), base);
            std::swap(result, scratch);
        }
    }
    return result;
}

// The alphabet of the given digits; those of DigitSet and of its ten decimal digits are built once.
const Detail::DigitAlphabet& AlphabetFor(std::string_view digits, std::optional<Detail::DigitAlphabet>& local) {
    static constexpr std::string_view Decimal = BigInteger::DigitSet.substr(0, 10);
    if (digits == BigInteger::DigitSet) {
        static const Detail::DigitAlphabet standard(BigInteger::DigitSet);
        return standard;
    }
    if (digits == Decimal) {
        static const Detail::DigitAlphabet decimal(Decimal);
        return decimal;
    }
    // The returned reference points into the caller's optional here, so that optional must live as
    // long as the alphabet is used.
    return local.emplace(digits);
}

// Appends the sign and the digits of a nonzero magnitude, grouped by three when asked.
template <class Digit>
void AppendDigits(std::string& text, std::span<const Limb> magnitude, std::uint32_t radix,
                  const Detail::DigitAlphabet& alphabet, bool negative, bool grouped) {
    // The buffer starts at an upper bound for the digit count and is then cut to the number
    // ToDigits reports, with the most significant digit first.
    std::vector<Digit> values(Detail::MaxDigits(magnitude.size(), radix));
    values.resize(Detail::ToDigits(magnitude, radix, values.data()));
    const std::size_t count = values.size();
    if (negative) text += '-';
    if (alphabet.IsAscii() && !grouped) {
        const std::size_t start = text.size();
        text.resize(start + count);
        // The table holds one char for each symbol, which is enough for ASCII. ToString has
        // already rejected duplicates, so an ASCII alphabet has at most 128 symbols and each digit
        // value finds its entry.
        char symbols[256];
        for (std::size_t i = 0; i < std::min<std::size_t>(alphabet.Size(), 256); ++i)
            symbols[i] = alphabet.Symbol(i)[0];
        for (std::size_t i = 0; i < count; ++i) text[start + i] = symbols[values[i]];
        return;
    }
    text.reserve(text.size() + count + count / 3);
    for (std::size_t i = 0; i < count; ++i) {
        // Groups are counted from the right: with 7 digits, commas go before positions 1 and 4, as
        // in 1,234,567. The test i > 0 prevents a leading comma when the count is a multiple of
        // three.
        if (grouped && i > 0 && (count - i) % 3 == 0) text += ',';
        text += alphabet.Symbol(values[i]);
    }
}

// Reads a text against an alphabet: every upper-cased character must be a digit below the radix
// or a sign; a leading "-" (alone or before zeros only: zero) and then a leading "+" are taken
// off; any other sign is an invalid character.
template <class Symbol>
struct ParseSymbols {
    // The two highest values of the symbol type stand for the signs, 254 and 255 for one byte.
    // Digits must stay below them, which is why Parse takes the byte form only for a radix under
    // 254.
    static constexpr std::uint32_t Plus = static_cast<Symbol>(~Symbol{0} - 1);
    static constexpr std::uint32_t Minus = static_cast<Symbol>(~Symbol{0});

    static std::pair<LimbVector, bool> Read(std::string_view value, const Detail::DigitAlphabet& alphabet, int radix) {
        // Every character must be valid; the digits are read from the text without outer blanks.
        const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        // The outer blanks only narrow the range that is kept. The loop below still visits them,
        // so a blank that is not a digit of the alphabet is rejected like any other invalid
        // character.
        std::size_t first = 0, last = value.size();
        while (first < last && isBlank(value[first])) ++first;
        while (last > first && isBlank(value[last - 1])) --last;
        std::vector<Symbol> symbols;
        symbols.reserve(last - first);
        // Walks the text by code point, not by byte. ASCII has a direct lookup; other characters
        // are decoded and upper-cased first, and pos advances by the decoded length.
        for (std::size_t pos = 0; pos < value.size();) {
            const std::size_t start = pos;
            const auto byte = static_cast<unsigned char>(value[pos]);
            std::int64_t index;
            char32_t upper;
            if (byte < 0x80) {
                index = alphabet.IndexOfAscii(byte);
                upper = byte;
                ++pos;
            } else {
                const Base::Utf8::CodePoint cp = Base::Utf8::DecodeAt(value, pos);
                upper = cp.valid ? Detail::DigitAlphabet::Upper(cp.value) : cp.value;
                index = alphabet.IndexOf(upper);
                pos += cp.length;
            }
            Symbol symbol;
            // Digits are tried before signs, so an alphabet that has '+' or '-' below the radix
            // reads them as digits. A symbol at or above the radix counts as invalid even though
            // the alphabet contains it.
            if (index >= 0 && index < radix)
                symbol = static_cast<Symbol>(index);
            else if (upper == '+')
                symbol = static_cast<Symbol>(Plus);
            else if (upper == '-')
                symbol = static_cast<Symbol>(Minus);
            else
                throw Base::ArgumentOutOfRangeException(
                    ResourceManager::GetMessage("ArgOutRang_OnlyContainsCharsInRange", "value", "0",
                                                "radix (" + std::to_string(radix) + ")"),
                    "value");
            if (start >= first && start < last) symbols.push_back(symbol);
        }
        // Tested after the characters, so a text with an invalid character reports that first,
        // even when the alphabet has duplicates too.
        if (alphabet.HasDuplicates())
            throw ArgumentDoubleException(ResourceManager::GetMessage("ArgDbl_CantContainsDuplicates"));

        std::span<const Symbol> body(symbols);
        bool negative = false;
        // The minus is taken off before the plus, so "-+12" reads as −12 while "+-12" fails the
        // sign test below.
        if (!body.empty() && body.front() == Minus) {
            body = body.subspan(1);
            if (std::all_of(body.begin(), body.end(), [](Symbol s) { return s == 0; })) return {};
            negative = true;
        }
        if (!body.empty() && body.front() == Plus) body = body.subspan(1);
        // One comparison finds both signs, since Plus and Minus are the two highest symbol values.
        if (std::any_of(body.begin(), body.end(), [](Symbol s) { return s >= Plus; }))
            throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_InvalidChar"));
        while (!body.empty() && body.front() == 0) body = body.subspan(1);
        LimbVector magnitude;
        Detail::FromDigits(magnitude, body, static_cast<std::uint32_t>(radix));
        return {std::move(magnitude), negative};
    }
};

}  // namespace

// ---- construction -------------------------------------------------------------------------

BigInteger::BigInteger(int value) : BigInteger(static_cast<long long>(value)) {}
BigInteger::BigInteger(unsigned int value) : BigInteger(static_cast<unsigned long long>(value)) {}
BigInteger::BigInteger(long value) : BigInteger(static_cast<long long>(value)) {}
BigInteger::BigInteger(unsigned long value) : BigInteger(static_cast<unsigned long long>(value)) {}

// Zero leaves the default state: no limbs and sign 0.
BigInteger::BigInteger(long long value) {
    if (value == 0) return;
    // The negation is done in unsigned arithmetic because the lowest long long has no positive
    // counterpart; its magnitude comes out as 2^63.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    magnitude_.push_back(magnitude);
    sign_ = value < 0 ? -1 : 1;
}

BigInteger::BigInteger(unsigned long long value) {
    if (value == 0) return;
    magnitude_.push_back(value);
    sign_ = 1;
}

// Gives mantissa · 10^exponent, so (5, 3) is 5000. An exponent of zero or less leaves the mantissa
// as it is; nothing is divided.
BigInteger::BigInteger(long long mantissa, long long exponent) : BigInteger(mantissa) {
    if (exponent >= 1 && !IsZero()) *this = *this * Pow(BigInteger(10), BigInteger(exponent));
}

// The words come most significant first. A sign of true reads them as a plain magnitude, false as
// the two's complement of a negative value, and no sign at all gives zero. Words that are all zero
// give zero whatever the sign. The single word 0xFFFFFFFE with false is −2.
BigInteger::BigInteger(std::span<const std::uint32_t> words, std::optional<bool> sign) {
    const std::size_t n32 = words.size();
    if (!sign.has_value() || std::all_of(words.begin(), words.end(), [](std::uint32_t w) { return w == 0; })) return;
    LimbVector limbs;
    limbs.resize((n32 + 1) / 2);
    // Reverses the word order and packs two words into each limb. {1, 2, 3} puts 3 and 2 into the
    // low and high halves of limb 0, and 1 into limb 1. The |= needs the limbs to start at zero.
    for (std::size_t i = 0; i < n32; ++i) limbs[i / 2] |= static_cast<Limb>(words[n32 - 1 - i]) << (32 * (i % 2));
    if (!*sign) {
        // magnitude = 2^(32·n32) − words
        for (std::size_t i = 0; i < limbs.size(); ++i) limbs[i] = ~limbs[i];
        Detail::Add1(limbs.data(), limbs.data(), limbs.size(), 1);
        // With an odd word count the upper half of the last limb is padding that the inversion
        // filled with ones. It must be cleared, or 0xFFFFFFFE would give 0xFFFFFFFF00000002
        // instead of 2.
        if (n32 % 2 == 1) limbs[limbs.size() - 1] &= 0xFFFFFFFFull;
    }
    limbs.trim();
    if (limbs.empty()) {
        // 2^(32·n32) itself: words were zero below a negative extension
        limbs.resize((n32 * 32) / 64 + 1);
        limbs[limbs.size() - 1] = Limb{1} << ((n32 * 32) % 64);
    }
    SetMagnitude(std::move(limbs), !*sign);
}

BigInteger::BigInteger(std::span<const std::uint32_t> words) : BigInteger(words, std::optional<bool>(true)) {}

// The one place that ties the three fields together: an empty magnitude forces sign 0, so there is
// no negative zero, and any special tag is cleared. The caller must pass trimmed limbs.
void BigInteger::SetMagnitude(LimbVector&& magnitude, bool negative) noexcept {
    magnitude_ = std::move(magnitude);
    sign_ = magnitude_.empty() ? 0 : (negative ? -1 : 1);
    specialValue_ = SpecialValues::None;
}

// Only the tag is set, while sign and magnitude keep their defaults. Code that handles special
// values must therefore look at the tag before it trusts the sign.
BigInteger BigInteger::Special(SpecialValues value) noexcept {
    BigInteger special;
    special.specialValue_ = value;
    return special;
}

// The shared constants are local statics, built on first use, so they can serve during static
// initialisation elsewhere and the returned references stay valid.
const BigInteger& BigInteger::Empty() {
    static const BigInteger value;
    return value;
}
const BigInteger& BigInteger::NaN() {
    static const BigInteger value = Special(SpecialValues::NaN);
    return value;
}
const BigInteger& BigInteger::PositiveInfinity() {
    static const BigInteger value = Special(SpecialValues::PositiveInfinity);
    return value;
}
const BigInteger& BigInteger::NegativeInfinity() {
    static const BigInteger value = Special(SpecialValues::NegativeInfinity);
    return value;
}

// ---- the limb encoding ----------------------------------------------------------------------

std::size_t BigInteger::EncodingWordCount() const noexcept {
    // No words for a special value, which makes GetBit reject every index on one.
    if (specialValue_ != SpecialValues::None) return 0;
    if (sign_ == 0) return 1;
    const std::size_t n = magnitude_.size();
    const Limb top = magnitude_.back();
    // The bit length leaves out the leading zeros of the top limb and is then rounded up to 32-bit
    // words. 2^32 has 33 bits and needs two words, whereas −2^32 needs one under the rule below.
    const std::size_t bits = n * 64 - Detail::LeadingZeros(top);
    std::size_t words = (bits + 31) / 32;
    if (sign_ < 0 && (bits - 1) % 32 == 0 && bits > 1) {
        // −2^(32·k) needs k words: the words below are zero and read as extended with ones.
        bool powerOfTwo = (top & (top - 1)) == 0;
        // A single bit in the top limb is not enough: the lower limbs must all be zero too for the
        // magnitude to be a power of two.
        for (std::size_t i = 0; powerOfTwo && i + 1 < n; ++i) powerOfTwo = magnitude_[i] == 0;
        if (powerOfTwo) --words;
    }
    return std::max<std::size_t>(words, 1);
}

// Index 0 is the least significant word, and an index past the magnitude gives the sign extension.
// The search for the lowest nonzero word ends because a negative value has a nonzero magnitude.
std::uint32_t BigInteger::EncodingWord(std::size_t index) const noexcept {
    const auto wordOf = [this](std::size_t i) -> std::uint32_t {
        return i / 2 < magnitude_.size() ? static_cast<std::uint32_t>(magnitude_[i / 2] >> (32 * (i % 2))) : 0;
    };
    if (sign_ >= 0) return wordOf(index);
    // Two's complement: zero below the lowest nonzero word, its negation there, inverted above.
    std::size_t lowest = 0;
    while (wordOf(lowest) == 0) ++lowest;
    if (index < lowest) return 0;
    // Inverting and adding one carries through the zero words and stops at the first nonzero one,
    // so words above it are only inverted. This yields a single word without building the whole
    // complement.
    if (index == lowest) return 0u - wordOf(index);
    return ~wordOf(index);
}

BigInteger::operator std::uint32_t() const {
    if (specialValue_ != SpecialValues::None)
        throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValueCast"),
                                                "value");
    // Keeps the low 32 bits and drops the rest silently: 2^32 + 7 gives 7 and −1 gives 0xFFFFFFFF.
    return IsZero() ? 0 : EncodingWord(0);
}

BigInteger::operator std::uint64_t() const {
    if (specialValue_ != SpecialValues::None)
        throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_InvalidSpecialValueCast"),
                                                "value");
    if (IsZero()) return 0;
    // The upper half is filled only when the encoding has a second word; higher words are dropped.
    const std::uint64_t high = EncodingWordCount() > 1 ? EncodingWord(1) : 0;
    return (high << 32) | EncodingWord(0);
}

// Accepts 0 to 2^31 − 1. Negative, larger and special values throw instead of being cut off,
// unlike the unsigned conversions.
std::int32_t BigInteger::ToInt32(const BigInteger& value) {
    if (value.IsZero()) return 0;
    if (value.specialValue_ != SpecialValues::None || value.sign_ < 0 || value.magnitude_.size() != 1 ||
        value.magnitude_[0] > 0x7FFFFFFFull)
        throw Base::ArgumentNullException("value", "value");
    return static_cast<std::int32_t>(value.magnitude_[0]);
}

bool BigInteger::GetBit(std::int64_t index) const {
    // The valid range follows the encoding, not the magnitude: zero still has 32 readable bits,
    // all clear, and an index past the last word throws even though the sign extension is defined
    // there.
    if (index < 0 || static_cast<std::uint64_t>(index) >= 32 * EncodingWordCount())
        throw Base::IndexOutOfRangeException(ResourceManager::GetMessage("IndexOutRange"), "index");
    const auto i = static_cast<std::size_t>(index);
    return (EncodingWord(i / 32) >> (i % 32)) & 1;
}

std::int32_t BigInteger::GetHashCode() const noexcept {
    if (IsZero()) return 0;
    std::uint32_t hash = sign_ > 0 ? 1 : 0;
    const std::size_t count = EncodingWordCount();
    // Running the carry along gives the complement in one pass, where EncodingWord would search
    // for the lowest nonzero word on each call.
    std::uint32_t carry = 1;  // two's complement of a negative magnitude: inverted, plus one
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t word =
            i / 2 < magnitude_.size() ? static_cast<std::uint32_t>(magnitude_[i / 2] >> (32 * (i % 2))) : 0;
        if (sign_ > 0) {
            hash ^= word;
        } else {
            const std::uint32_t encoded = ~word + carry;
            // The carry survives only while the words are zero, since ~0 + 1 wraps to 0. For −1
            // the one word becomes 0xFFFFFFFF and the hash is −1.
            carry = carry != 0 && word == 0 ? 1 : 0;
            hash ^= encoded;
        }
    }
    return static_cast<std::int32_t>(hash);
}

// ---- predicates --------------------------------------------------------------------------------

bool BigInteger::IsPositiv() const noexcept {
    if (specialValue_ != SpecialValues::None) return specialValue_ == SpecialValues::PositiveInfinity;
    return sign_ > 0;
}

bool BigInteger::IsNegative() const noexcept {
    // NaN answers true here as well, so Multiply, Divide and Pow test for NaN before they ask for
    // the sign.
    if (specialValue_ != SpecialValues::None) return specialValue_ != SpecialValues::PositiveInfinity;
    return sign_ < 0;
}

bool BigInteger::IsEven() const noexcept {
    if (specialValue_ != SpecialValues::None) return false;
    // The lowest limb decides, because 2^64 and all higher limb weights are even. The sign test
    // comes first since zero has no limb to read.
    return sign_ == 0 || (magnitude_[0] & 1) == 0;
}

bool BigInteger::IsOdd() const noexcept {
    if (specialValue_ != SpecialValues::None) return false;
    return sign_ != 0 && (magnitude_[0] & 1) == 1;
}

bool BigInteger::IsInDomain(const DomainSet& domain) const noexcept {
    const DomainSets set = domain.Set();
    // NaN is unordered against zero and therefore fails both natural domains, while positive
    // infinity passes. A domain other than these two accepts every value.
    if (set == DomainSets::Natural) return *this >= BigInteger(0);
    if (set == DomainSets::NaturalWithoutZero) return *this > BigInteger(0);
    return true;
}

// ---- arithmetic -------------------------------------------------------------------------------

BigInteger BigInteger::Add(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) {
        // NaN wins over everything. Two infinities add up only when they are the same one;
        // opposite ones give NaN. An infinity absorbs an ordinary operand.
        if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN) return NaN();
        if (a.specialValue_ != SpecialValues::None && b.specialValue_ != SpecialValues::None)
            return a.specialValue_ == b.specialValue_ ? a : NaN();
        return a.specialValue_ != SpecialValues::None ? a : b;
    }
    if (a.sign_ == 0) return b;
    if (b.sign_ == 0) return a;
    return SignedSum(a, b, b.sign_);
}

BigInteger BigInteger::Subtract(const BigInteger& a, const BigInteger& b) {
    // Negating b first lets Add decide the special cases, so ∞ − ∞ meets opposite infinities and
    // gives NaN.
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return Add(a, Negate(b));
    if (a.sign_ == 0) return Negate(b);
    if (b.sign_ == 0) return a;
    return SignedSum(a, b, static_cast<std::int8_t>(-b.sign_));
}

// Needs two ordinary nonzero operands. bSign replaces the sign of b, so Subtract can pass the
// opposite sign without copying b. For 5 − 8 the signs differ and 8 is larger, so 8 − 5 = 3 takes
// bSign and the result is −3.
BigInteger BigInteger::SignedSum(const BigInteger& a, const BigInteger& b, std::int8_t bSign) {
    BigInteger r;
    if (a.sign_ == bSign) {
        r.SetMagnitude(AddMagnitudes(a.magnitude_.span(), b.magnitude_.span()), a.sign_ < 0);
        return r;
    }
    // The larger magnitude goes first and lends its sign. Equal magnitudes match neither branch
    // and leave r at zero.
    const int order = a.CompareMagnitude(b);
    if (order > 0)
        r.SetMagnitude(SubtractMagnitudes(a.magnitude_.span(), b.magnitude_.span()), a.sign_ < 0);
    else if (order < 0)
        r.SetMagnitude(SubtractMagnitudes(b.magnitude_.span(), a.magnitude_.span()), bSign < 0);
    return r;
}

BigInteger BigInteger::Multiply(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) {
        if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN) return NaN();
        // Zero times an infinity is defined as zero here, not as NaN.
        if (a.IsZero() || b.IsZero()) return Empty();
        return a.IsNegative() != b.IsNegative() ? NegativeInfinity() : PositiveInfinity();
    }
    BigInteger r;
    if (a.sign_ == 0 || b.sign_ == 0) return r;
    // The product goes straight into the field, without SetMagnitude. That works because both
    // operands are nonzero here, so the product is too and its sign can be set directly.
    Detail::Multiply(r.magnitude_, a.magnitude_.span(), b.magnitude_.span());
    r.sign_ = a.sign_ != b.sign_ ? -1 : 1;
    return r;
}

BigInteger& BigInteger::operator*=(const BigInteger& b) {
    const bool ordinary = specialValue_ == SpecialValues::None && b.specialValue_ == SpecialValues::None;
    // A one-limb factor is multiplied in place without a new vector. The factor is nonzero because
    // it has a limb, so the result needs no trim. Squaring through the same object takes the
    // general path, which builds a separate result.
    if (ordinary && sign_ != 0 && b.magnitude_.size() == 1 && this != &b) {
        const Limb carry = Detail::Mul1(magnitude_.data(), magnitude_.data(), magnitude_.size(), b.magnitude_[0]);
        if (carry != 0) magnitude_.push_back(carry);
        sign_ = static_cast<std::int8_t>(sign_ * b.sign_);
        return *this;
    }
    return *this = Multiply(*this, b);
}

// The quotient is truncated toward zero: −7 ÷ 2 gives −3. Dividing by zero gives NaN instead of
// throwing, and so does an infinity divided by zero or by an infinity.
BigInteger BigInteger::Divide(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) {
        if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN) return NaN();
        if (a.specialValue_ != SpecialValues::None) {
            if (b.specialValue_ != SpecialValues::None || b.IsZero()) return NaN();
            return a.IsNegative() != b.IsNegative() ? NegativeInfinity() : PositiveInfinity();
        }
        // Only b is infinite at this point, and an ordinary value divided by an infinity is zero.
        return Empty();
    }
    if (b.sign_ == 0) return NaN();
    BigInteger r;
    // A dividend smaller than the divisor has quotient zero, so the long division is skipped.
    if (a.sign_ == 0 || a.CompareMagnitude(b) < 0) return r;
    LimbVector quotient;
    Detail::DivRem(&quotient, nullptr, a.magnitude_.span(), b.magnitude_.span());
    r.SetMagnitude(std::move(quotient), a.sign_ != b.sign_);
    return r;
}

// The remainder takes the sign of the dividend, which matches the truncating Divide: −7 mod 2 is
// −1, and (a ÷ b) · b + a mod b gives a again for ordinary operands with b ≠ 0.
BigInteger BigInteger::Mod(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ == SpecialValues::NaN || b.IsZero()) return NaN();
    // NaN has been dealt with, so b is an infinity here and a is already the remainder.
    if (b.specialValue_ != SpecialValues::None) return a;
    if (a.sign_ == 0 || a.CompareMagnitude(b) < 0) return a;
    BigInteger r;
    LimbVector remainder;
    Detail::DivRem(nullptr, &remainder, a.magnitude_.span(), b.magnitude_.span());
    r.SetMagnitude(std::move(remainder), a.sign_ < 0);
    return r;
}

BigInteger BigInteger::Negate(const BigInteger& value) {
    switch (value.specialValue_) {
        case SpecialValues::None: {
            BigInteger r = value;
            // Zero needs no special case, since its sign 0 negates to 0.
            r.sign_ = static_cast<std::int8_t>(-r.sign_);
            return r;
        }
        case SpecialValues::PositiveInfinity: return NegativeInfinity();
        case SpecialValues::NegativeInfinity: return PositiveInfinity();
        case SpecialValues::NaN: break;
    }
    return NaN();
}

BigInteger BigInteger::Increment(const BigInteger& value) { return Add(value, BigInteger(1)); }
BigInteger BigInteger::Decrement(const BigInteger& value) { return Subtract(value, BigInteger(1)); }

BigInteger BigInteger::Abs(const BigInteger& value) { return value.IsNegative() ? Negate(value) : value; }

int BigInteger::CompareMagnitude(const BigInteger& other) const noexcept {
    return CompareMagnitudes(magnitude_.span(), other.magnitude_.span());
}

// ---- shifts and bitwise operations ----------------------------------------------------------------

BigInteger BigInteger::LeftShift(const BigInteger& value, std::int64_t shift) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    // INT64_MIN has no positive counterpart, so the nearest count is used. It is far beyond the
    // length of any value that fits in memory, so the result is the same.
    if (shift < 0) return RightShift(value, shift == INT64_MIN ? INT64_MAX : -shift);
    if (value.sign_ == 0 || shift == 0) return value;
    // Checked before the allocation below, so an absurd count fails at once instead of asking for
    // the memory.
    if (static_cast<std::uint64_t>(shift) > MaxResultBits) throw std::length_error("BigInteger too large");
    const std::size_t limbShift = static_cast<std::size_t>(shift) / 64;
    const unsigned bitShift = static_cast<unsigned>(shift % 64);
    const std::size_t n = value.magnitude_.size();
    LimbVector r;
    // One limb more than the shift needs takes the bits pushed out of the top. Shifting 3 by 70
    // gives limbShift 1 and bitShift 6, so limb 0 is zero and limb 1 is 192.
    r.resize_for_overwrite(n + limbShift + 1);
    std::fill(r.data(), r.data() + limbShift, Limb{0});
    // A shift by whole limbs is a plain copy. The top limb must be cleared by hand here, because
    // no carry is written to it.
    if (bitShift == 0) {
        std::copy_n(value.magnitude_.data(), n, r.data() + limbShift);
        r[n + limbShift] = 0;
    } else {
        r[n + limbShift] = Detail::ShiftLeft(r.data() + limbShift, value.magnitude_.data(), n, bitShift);
    }
    r.trim();
    BigInteger result;
    result.SetMagnitude(std::move(r), value.sign_ < 0);
    return result;
}

BigInteger BigInteger::RightShift(const BigInteger& value, std::int64_t shift) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    if (shift < 0) return LeftShift(value, shift == INT64_MIN ? INT64_MAX : -shift);
    if (value.sign_ == 0 || shift == 0) return value;
    // A negative value rounds toward −∞: −m >> s = −(((m − 1) >> s) + 1).
    const bool negative = value.sign_ < 0;
    // Works on a copy, because the rounding below alters the limbs. For −5 >> 1, 5 − 1 = 4 shifts
    // to 2, and adding 1 gives 3, so the result is −3.
    LimbVector m = value.magnitude_;
    if (negative) {
        Detail::Sub1(m.data(), m.data(), m.size(), 1);
        m.trim();
    }
    const std::size_t limbShift = static_cast<std::uint64_t>(shift) / 64;
    const unsigned bitShift = static_cast<unsigned>(shift % 64);
    LimbVector r;
    // A shift past the last limb leaves r empty. A positive value then becomes 0 and a negative
    // one −1.
    if (limbShift < m.size()) {
        const std::size_t n = m.size() - limbShift;
        r.resize_for_overwrite(n);
        if (bitShift == 0)
            std::copy_n(m.data() + limbShift, n, r.data());
        else
            Detail::ShiftRight(r.data(), m.data() + limbShift, n, bitShift);
        r.trim();
    }
    BigInteger result;
    if (negative) {
        // The extra limb takes the carry when all lower limbs are ones, and gives Add1 something
        // to work on when r is empty.
        r.push_back(0);
        Detail::Add1(r.data(), r.data(), r.size(), 1);
        r.trim();
    }
    result.SetMagnitude(std::move(r), negative);
    return result;
}

BigInteger BigInteger::OnesComplement(const BigInteger& value) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    // Uses the identity ~v = −v − 1, so 5 gives −6 and −1 gives 0.
    return Subtract(Negate(value), BigInteger(1));
}

BigInteger BigInteger::FromMagnitude(LimbVector&& magnitude, bool negative) noexcept {
    BigInteger r;
    r.SetMagnitude(std::move(magnitude), negative);
    return r;
}

// The operation limb by limb on the infinite two's-complement forms.
template <class Operation>
BigInteger BigInteger::ApplyBitwise(const BigInteger& a, const BigInteger& b, Operation operation) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    // The extra limb is pure sign extension in both operands, so the top bit of the result shows
    // its sign even when a magnitude fills its highest limb.
    const std::size_t n = std::max(a.magnitude_.size(), b.magnitude_.size()) + 1;
    LimbVector x = TwosComplement(a.magnitude_.span(), a.sign_ < 0, n);
    const LimbVector y = TwosComplement(b.magnitude_.span(), b.sign_ < 0, n);
    for (std::size_t i = 0; i < n; ++i) x[i] = operation(x[i], y[i]);
    // A negative result is turned back into a magnitude with the same invert and add one. −4 | 6
    // gives …1110, which inverts to 1 and becomes 2, so the result is −2.
    const bool negative = (x[n - 1] >> 63) != 0;
    if (negative) {
        for (std::size_t i = 0; i < n; ++i) x[i] = ~x[i];
        Detail::Add1(x.data(), x.data(), n, 1);
    }
    x.trim();
    return FromMagnitude(std::move(x), negative);
}

BigInteger BigInteger::Xor(const BigInteger& a, const BigInteger& b) {
    return ApplyBitwise(a, b, std::bit_xor<Limb>());
}
BigInteger BigInteger::BitwiseAnd(const BigInteger& a, const BigInteger& b) {
    return ApplyBitwise(a, b, std::bit_and<Limb>());
}
BigInteger BigInteger::BitwiseOr(const BigInteger& a, const BigInteger& b) {
    return ApplyBitwise(a, b, std::bit_or<Limb>());
}

// ---- comparison ---------------------------------------------------------------------------------

bool operator==(const BigInteger& a, const BigInteger& b) noexcept {
    // A special value equals nothing under this operator, not even itself, so test for one by
    // other means than ==.
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return false;
    return a.sign_ == b.sign_ && a.CompareMagnitude(b) == 0;
}

bool operator<(const BigInteger& a, const BigInteger& b) noexcept {
    if (a.specialValue_ == SpecialValues::PositiveInfinity) return false;
    if (a.specialValue_ == SpecialValues::NegativeInfinity)
        return b.specialValue_ != SpecialValues::NaN && b.specialValue_ != SpecialValues::NegativeInfinity;
    if (b.specialValue_ == SpecialValues::PositiveInfinity) return true;
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return false;
    // Different signs decide without looking at the limbs, since the signs −1, 0 and 1 sort like
    // the values.
    if (a.sign_ != b.sign_) return a.sign_ < b.sign_;
    const int order = a.CompareMagnitude(b);
    // Among negative values the larger magnitude is the smaller number, so the order is reversed:
    // −5 < −3.
    return a.sign_ < 0 ? order > 0 : order < 0;
}

std::partial_ordering operator<=>(const BigInteger& a, const BigInteger& b) noexcept {
    if (a.specialValue_ == SpecialValues::NaN || b.specialValue_ == SpecialValues::NaN)
        return std::partial_ordering::unordered;
    // Both infinities and all ordinary values fall into three ranks, so limbs are compared only
    // when both operands are ordinary.
    const auto rank = [](const BigInteger& x) {
        return x.specialValue_ == SpecialValues::PositiveInfinity   ? 1
               : x.specialValue_ == SpecialValues::NegativeInfinity ? -1
                                                                    : 0;
    };
    if (rank(a) != 0 || rank(b) != 0) return rank(a) <=> rank(b);
    if (a.sign_ != b.sign_) return a.sign_ <=> b.sign_;
    const int order = a.CompareMagnitude(b);
    return a.sign_ < 0 ? 0 <=> order : order <=> 0;
}

// Unlike the operators, this gives NaN a place: above everything else and equal to itself. Min and
// Max depend on that.
int BigInteger::CompareTo(const BigInteger& other) const noexcept {
    if (specialValue_ == SpecialValues::NaN) return other.specialValue_ == SpecialValues::NaN ? 0 : 1;
    if (other.specialValue_ == SpecialValues::NaN) return -1;
    if (*this == other) return 0;
    return other < *this ? 1 : -1;
}

// NaN is neither below nor above zero and gives 0; the infinities give −1 and 1.
int BigInteger::Sgn(const BigInteger& value) {
    const BigInteger zero;
    if (value < zero) return -1;
    if (value > zero) return 1;
    return 0;
}

// ---- powers, factorials, divisors ------------------------------------------------------------------

BigInteger BigInteger::Pow(const BigInteger& base, const BigInteger& exponent) {
    if (base.specialValue_ == SpecialValues::NaN || exponent.specialValue_ == SpecialValues::NaN) return NaN();
    const bool baseIsOne = base == BigInteger(1);
    if (exponent.specialValue_ == SpecialValues::PositiveInfinity)
        return base.IsZero() ? Empty() : baseIsOne ? BigInteger(1) : PositiveInfinity();
    if (exponent.specialValue_ == SpecialValues::NegativeInfinity)
        return base.IsZero() ? NaN() : baseIsOne ? BigInteger(1) : Empty();
    if (exponent.IsZero()) return BigInteger(1);
    const bool oddExponent = exponent.IsOdd();
    // A negative exponent means a fraction, which is cut to 0 unless the base is 1 or −1: 2^−1 is
    // 0 and (−1)^−3 is −1. A zero base would divide by zero and gives NaN.
    if (exponent.sign_ < 0) {
        if (base.IsZero()) return NaN();
        if (baseIsOne) return BigInteger(1);
        if (base == BigInteger(-1)) return oddExponent ? BigInteger(-1) : BigInteger(1);
        return Empty();
    }
    if (base.specialValue_ != SpecialValues::None)
        return base.IsNegative() && oddExponent ? NegativeInfinity() : PositiveInfinity();
    const bool negative = base.sign_ < 0 && oddExponent;
    // Bases 0, 1 and −1 leave here. This is also what makes the limit below valid: from 2 on, bits
    // is at least 2 and the divisor bits − 1 is not zero.
    if (base.IsZero() || IsOne(base.magnitude_.span())) return FromMagnitude(LimbVector(base.magnitude_), negative);
    // The base is at least 2^(bits − 1), so the power has more than (bits − 1) · e bits. Base 10
    // has 4 bits, which limits its exponent to a third of MaxResultBits.
    const std::uint64_t bits = base.magnitude_.size() * 64 - Detail::LeadingZeros(base.magnitude_.back());
    if (exponent.magnitude_.size() > 1 || exponent.magnitude_[0] > MaxResultBits / (bits - 1))
        throw std::length_error("BigInteger too large");
    const std::uint64_t e = exponent.magnitude_[0];
    // base = odd · 2^t: the power of two becomes a shift.
    std::size_t zeroLimbs = 0;
    while (base.magnitude_[zeroLimbs] == 0) ++zeroLimbs;
    // For 12² the base splits into 3 · 2^2, so 3² = 9 is shifted left by 2 · 2 = 4 to give 144.
    // The product t · e stays within MaxResultBits, because t is at most bits − 1.
    const std::uint64_t t = zeroLimbs * 64 + Detail::TrailingZeros(base.magnitude_[zeroLimbs]);
    const BigInteger odd = RightShift(Abs(base), static_cast<std::int64_t>(t));
    // The sign is already in the result before the shift, and LeftShift keeps it. A pure power of
    // two needs no multiplication at all.
    BigInteger result = IsOne(odd.magnitude_.span()) ? BigInteger(negative ? -1 : 1)
                                                     : FromMagnitude(Power(odd.magnitude_.span(), e), negative);
    return t == 0 ? result : LeftShift(result, static_cast<std::int64_t>(t * e));
}

BigInteger BigInteger::Factorial(const BigInteger& n) {
    if (n.specialValue_ == SpecialValues::PositiveInfinity) return PositiveInfinity();
    if (n.specialValue_ != SpecialValues::None || n.sign_ < 0) return NaN();
    const std::uint64_t count = n.magnitude_.empty() ? 0 : n.magnitude_[0];
    // n! has fewer than n·log2(n) bits.
    if (n.magnitude_.size() > 1 || (count > 0 && count > MaxResultBits / (64 - Detail::LeadingZeros(count))))
        throw std::length_error("BigInteger too large");
    if (count < 2) return BigInteger(1);
    // Consecutive factors packed into limbs, then multiplied by a balanced tree.
    std::vector<Limb> packed;
    // The current product grows until the next factor would overflow 64 bits. The numbers 2 to 20
    // fit into one limb; at 21 the product is stored and a new one starts with 21 itself.
    Limb current = 1;
    for (std::uint64_t k = 2; k <= count; ++k) {
        const Detail::DoubleLimb product = static_cast<Detail::DoubleLimb>(current) * k;
        if ((product >> 64) != 0) {
            packed.push_back(current);
            current = k;
        } else {
            current = static_cast<Limb>(product);
        }
    }
    // The last product is still open after the loop, so packed has at least one entry, as
    // ProductTree requires.
    packed.push_back(current);
    return FromMagnitude(ProductTree(packed, 0, packed.size()), false);
}

// The result is never negative. A single zero operand yields the magnitude of the other, but two
// zeros have no greatest divisor and throw.
BigInteger BigInteger::GreatestCommonDivisor(const BigInteger& a, const BigInteger& b) {
    if (a.specialValue_ != SpecialValues::None || b.specialValue_ != SpecialValues::None) return NaN();
    if (a.IsZero() && b.IsZero())
        throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_GCDConatinsOnlyZero"));
    if (a.IsZero()) return Abs(b);
    if (b.IsZero()) return Abs(a);
    if (IsOne(a.magnitude_.span()) || IsOne(b.magnitude_.span())) return BigInteger(1);
    LimbVector g;
    Detail::Gcd(g, a.magnitude_.span(), b.magnitude_.span());
    return FromMagnitude(std::move(g), false);
}

// Folds the list pairwise and skips zeros, with g at zero meaning that no nonzero number has been
// seen yet. An empty list or one of zeros alone throws, while a special value anywhere gives NaN.
BigInteger BigInteger::GreatestCommonDivisor(std::span<const BigInteger> numbers) {
    BigInteger g;
    for (const BigInteger& x : numbers) {
        if (x.specialValue_ != SpecialValues::None) return NaN();
        if (x.IsZero()) continue;
        g = g.IsZero() ? Abs(x) : GreatestCommonDivisor(g, x);
    }
    if (g.IsZero()) throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_GCDConatinsOnlyZero"));
    return g;
}

BigInteger BigInteger::GreatestCommonDivisor(const ListSet<BigInteger>& numbers) {
    // Views the set's elements in place without copying them, so its iterators must run over
    // contiguous storage.
    return GreatestCommonDivisor(std::span<const BigInteger>(std::to_address(numbers.begin()), numbers.Count()));
}

BigInteger BigInteger::SmallestCommonMultiple(const ListSet<BigInteger>& numbers) {
    return SmallestCommonMultiple(std::span<const BigInteger>(std::to_address(numbers.begin()), numbers.Count()));
}

BigInteger BigInteger::SmallestCommonMultiple(std::span<const BigInteger> numbers) {
    if (numbers.empty())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "numbers.Length", "0"), "numbers");
    BigInteger multiple(1);
    for (const BigInteger& x : numbers) {
        // The list is read in order, so whichever comes first decides: a zero throws, a special
        // value returns NaN.
        if (x.IsZero()) throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_SCMContainsZero"));
        if (x.specialValue_ != SpecialValues::None) return NaN();
        // Dividing before multiplying is exact, because the divisor divides multiple, and keeps
        // the intermediate value small. For 4 and 6 this is 4 ÷ 2 · 6 = 12. Abs keeps the result
        // positive for negative numbers.
        multiple = multiple / GreatestCommonDivisor(multiple, x) * Abs(x);
    }
    return multiple;
}

ListSet<BigInteger> BigInteger::PrimeFactors(const BigInteger& n) {
    // Zero, negative and special values have no factorisation and give the NaN list, whereas 1
    // gives the empty list at the end.
    if (n.specialValue_ != SpecialValues::None || n.sign_ <= 0) return ListSet<BigInteger>::NaN();
    std::vector<BigInteger> factors;
    // Trial division by small odd numbers, then Pollard's rho for what remains.
    constexpr Limb TrialLimit = 1000;
    LimbVector rest = n.magnitude_;
    // Removes p as often as it divides and records it each time, so repeated factors stay in the
    // list. The quotient buffer is sized once, which suffices because rest only shrinks.
    const auto divideOut = [&](Limb p) {
        LimbVector quotient;
        quotient.resize_for_overwrite(rest.size());
        while (!IsOne(rest.span()) && Detail::Mod1(rest.data(), rest.size(), p) == 0) {
            Detail::DivRem1(quotient.data(), rest.data(), rest.size(), p);
            std::copy_n(quotient.data(), rest.size(), rest.data());
            rest.trim();
            factors.emplace_back(p);
        }
    };
    divideOut(2);
    for (Limb p = 3; p < TrialLimit && !IsOne(rest.span()); p += 2) {
        // Everything below p has been divided out, so a rest below p² is prime. For 360 the loop
        // records 2, 2, 2, 3, 3 and stops at p = 5 with 5 left. The one-limb test keeps the
        // comparison with rest[0] meaningful.
        if (rest.size() == 1 && p * p > rest[0]) break;
        divideOut(p);
    }
    if (!IsOne(rest.span())) {
        // Factors from trial division are already ascending and smaller than those still to come,
        // so only the part that Detail::Factor appends needs sorting.
        const std::size_t trialCount = factors.size();
        Detail::Factor(FromMagnitude(std::move(rest), false), factors);
        std::sort(factors.begin() + static_cast<std::ptrdiff_t>(trialCount), factors.end());
    }
    if (factors.empty()) return ListSet<BigInteger>::Empty();
    return ListSet<BigInteger>(true, std::span<const BigInteger>(factors));
}

// NaN ranks highest in CompareTo, so it is returned only when there is nothing else in the list.
// Of equal ordinary values the first is kept.
BigInteger BigInteger::Min(std::span<const BigInteger> numbers) {
    if (numbers.empty())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "numbers.Length", "0"), "numbers");
    const BigInteger* best = &numbers[0];
    for (const BigInteger& x : numbers)
        if (x.CompareTo(*best) < 0) best = &x;
    return *best;
}

// One NaN in the list makes the result NaN, because CompareTo places it above everything else.
BigInteger BigInteger::Max(std::span<const BigInteger> numbers) {
    if (numbers.empty())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "numbers.Length", "0"), "numbers");
    const BigInteger* best = &numbers[0];
    for (const BigInteger& x : numbers)
        if (x.CompareTo(*best) > 0) best = &x;
    return *best;
}

// Gives the number of decimal digits minus one and ignores the sign. Zero has no logarithm but
// returns 0 by convention here.
std::int64_t BigInteger::Log10(const BigInteger& value) {
    if (value.specialValue_ != SpecialValues::None) ThrowSpecialOperand();
    if (value.IsZero()) return 0;
    const BigInteger magnitude = Abs(value);
    const std::uint64_t bits = value.magnitude_.size() * 64 - Detail::LeadingZeros(value.magnitude_.back());
    // 10^d ≤ |value| < 10^(d + 1); the estimate is off by at most one.
    auto d = static_cast<std::int64_t>(static_cast<double>(bits - 1) * 0.30102999566398120);
    const BigInteger ten(10);
    BigInteger power = Pow(ten, BigInteger(d));
    // Lowers the estimate if floating-point rounding put it too high; the loop after it raises the
    // estimate while the next power still fits. For 1000, the power 100 is raised once and d
    // becomes 3.
    while (power > magnitude) {
        power = power / ten;
        --d;
    }
    for (BigInteger next = power * ten; next <= magnitude; next = next * ten) ++d;
    return d;
}

// Truncates toward zero, because a negative value is handled through its magnitude: −28 gives −3.
// NaN and the infinities come back unchanged.
BigInteger BigInteger::CubeRoot(const BigInteger& value) {
    if (value.specialValue_ != SpecialValues::None) return value;
    if (value.sign_ < 0) return Negate(CubeRoot(Negate(value)));
    if (value.IsZero() || IsOne(value.magnitude_.span())) return value;
    // Newton's iteration from above: y := (2y + x ÷ y²) ÷ 3 until it stops decreasing.
    const std::uint64_t bits = value.magnitude_.size() * 64 - Detail::LeadingZeros(value.magnitude_.back());
    // The start 2^⌈bits ÷ 3⌉ lies above the root, as the iteration needs; from below, its stop
    // test could fire too early.
    BigInteger y = LeftShift(BigInteger(1), static_cast<std::int64_t>((bits + 2) / 3));
    const BigInteger two(2), three(3);
    for (;;) {
        const BigInteger next = (two * y + value / (y * y)) / three;
        // For 27 the values run 4, 3, 3; the first one that does not decrease ends the loop, and y
        // is the truncated root.
        if (next >= y) return y;
        y = next;
    }
}

// ---- text -------------------------------------------------------------------------------------------

std::string BigInteger::ToString() const { return ToString(10, DigitSet, false); }
std::string BigInteger::ToString(int radix) const { return ToString(radix, DigitSet, false); }
std::string BigInteger::ToString(int radix, bool commaSeparated) const {
    return ToString(radix, DigitSet, commaSeparated);
}
// Both the format text and the culture are ignored; the output is plain decimal.
std::string BigInteger::ToString(std::string_view, const Base::Culture&) const { return ToString(); }

std::string BigInteger::ToString(int radix, std::string_view digits, bool commaSeparated) const {
    // Special values are answered before the arguments are checked, so they never throw, even with
    // an unusable radix or alphabet.
    switch (specialValue_) {
        case SpecialValues::NaN: return "NaN";
        case SpecialValues::PositiveInfinity: return "+∞";
        case SpecialValues::NegativeInfinity: return "-∞";
        case SpecialValues::None: break;
    }
    if (digits.empty())
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamCantNull", "digits"), "digits");
    std::optional<Detail::DigitAlphabet> localAlphabet;
    const Detail::DigitAlphabet& alphabet = AlphabetFor(digits, localAlphabet);
    if (radix < 2 || static_cast<std::size_t>(radix) > alphabet.Size())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustInRange", "radix", "2",
                                        "digits.Length (" + std::to_string(alphabet.Size()) + ")"),
            "radix/digits");
    if (alphabet.HasDuplicates())
        throw Base::ArgumentException(ResourceManager::GetMessage("Arg_CantContainsDuplicates"), "digits");
    // Zero has no limbs to convert. It is written as "0" even if the alphabet uses another symbol
    // for the digit zero.
    if (IsZero()) return "0";

    const auto base = static_cast<std::uint32_t>(radix);
    std::string text;
    // Digit values up to 255 fit a byte, which keeps the buffer small for the usual radixes; only
    // larger ones use 32 bits per digit.
    if (base <= 256)
        AppendDigits<std::uint8_t>(text, magnitude_.span(), base, alphabet, sign_ < 0, commaSeparated);
    else
        AppendDigits<std::uint32_t>(text, magnitude_.span(), base, alphabet, sign_ < 0, commaSeparated);
    return text;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) { return out << value.ToString(); }

BigInteger BigInteger::Parse(std::string_view value, std::string_view digits, int radix) {
    if (value.empty())
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamCantNull", "value"), "value");
    // The longest accepted name has 9 bytes, so longer texts skip the lower-case copy. Names are
    // tried before digits: "NaN" is the special value even in a radix where its letters are
    // digits.
    if (value.size() <= 10) {
        const std::string lower = LowerAscii(value);
        if (lower == "∞" || lower == "+∞" || lower == "infinity" || lower == "+infinity") return PositiveInfinity();
        if (lower == "-∞" || lower == "-infinity") return NegativeInfinity();
        if (lower == "nan") return NaN();
    }
    if (digits.empty())
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamCantNull", "digits"), "digits");
    if (radix < 2) throw Base::ArgumentOutOfRangeException("radix >= 2!", "radix");
    std::optional<Detail::DigitAlphabet> localAlphabet;
    const Detail::DigitAlphabet& alphabet = AlphabetFor(digits, localAlphabet);
    if (static_cast<std::size_t>(radix) > alphabet.Size())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustSmaller", "radix", "digits.Length"), "digits");

    // The radix must stay below the byte form's Plus symbol, so that no digit can be mistaken for
    // a sign.
    auto [magnitude, negative] = static_cast<std::uint32_t>(radix) < ParseSymbols<std::uint8_t>::Plus
                                     ? ParseSymbols<std::uint8_t>::Read(value, alphabet, radix)
                                     : ParseSymbols<std::uint32_t>::Read(value, alphabet, radix);
    return FromMagnitude(std::move(magnitude), negative);
}

// Picks the radix from the text: "0x" or "0X" means 16, otherwise 10. One leading plus is dropped
// first, so "+0x1F" is 31. A text with nothing after the plus or the prefix, such as "+" or "0x",
// throws as empty.
BigInteger BigInteger::Parse(std::string_view value, std::string_view digits) {
    std::string_view text = value;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto hexPrefix = [](std::string_view t) {
        return t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    };
    if (hexPrefix(text)) return Parse(text.substr(2), digits, 16);
    // The minus stands before the prefix, so it is joined again to what follows: "-0x1F" is parsed
    // as "-1F" and gives −31.
    if (!text.empty() && text.front() == '-' && hexPrefix(text.substr(1)))
        return Parse("-" + std::string(text.substr(3)), digits, 16);
    return Parse(text, digits, 10);
}

BigInteger BigInteger::Parse(std::string_view value) { return Parse(value, DigitSet); }
BigInteger BigInteger::Parse(std::string_view value, int radix) { return Parse(value, DigitSet, radix); }

// The radix comes before the digits here, the reverse of Parse. It calls the form with an explicit
// radix, so an "0x" prefix is not recognised.
bool BigInteger::TryParse(std::string_view value, int radix, std::string_view digits, BigInteger& result) {
    try {
        result = Parse(value, digits, radix);
        return true;
    } catch (const std::exception&) {
        // result is overwritten on failure too, so a caller cannot keep a default in it.
        result = Empty();
        return false;
    }
}

// The assignment follows a successful Parse, so a text that throws leaves this value unchanged.
void BigInteger::ParseString(std::string_view text) { *this = Parse(text); }
void BigInteger::ParseMSWord(std::string_view text) { *this = Parse(text); }

}  // namespace Mervane::Numerics
