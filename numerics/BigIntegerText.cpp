// BigInteger: text in any radix and parsing.
#include "numerics/BigInteger.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/detail/DigitAlphabet.h"
#include "numerics/detail/RadixConversion.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

using Detail::Limb;
using Detail::LimbVector;
using Resources::ResourceManager;

namespace {

// Changes only the bytes A to Z, so the multi-byte ∞ passes through as it is.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return lower;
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
    // This alphabet lives in the caller's optional, so the reference is good only while that
    // object exists; the two shared alphabets stay for the rest of the run.
    return local.emplace(digits);
}

// Appends the sign and the digits of a nonzero magnitude, grouped by three when asked.
template <class Digit>
void AppendDigits(std::string& text, std::span<const Limb> magnitude, std::uint32_t radix,
                  const Detail::DigitAlphabet& alphabet, bool negative, bool grouped) {
    // MaxDigits gives an upper bound for the buffer and ToDigits the real count, highest digit
    // first.
    std::vector<Digit> values(Detail::MaxDigits(magnitude.size(), radix));
    values.resize(Detail::ToDigits(magnitude, radix, values.data()));
    const std::size_t count = values.size();
    if (negative) text += '-';
    // With one byte per symbol and no commas the final length is known, so the text is sized once
    // and filled through a table. Digits stay below the radix, which ToString has checked against
    // the alphabet's size, so only filled entries are read.
    if (alphabet.IsAscii() && !grouped) {
        const std::size_t start = text.size();
        text.resize(start + count);
        char symbols[256];
        for (std::size_t i = 0; i < std::min<std::size_t>(alphabet.Size(), 256); ++i)
            symbols[i] = alphabet.Symbol(i)[0];
        for (std::size_t i = 0; i < count; ++i) text[start + i] = symbols[values[i]];
        return;
    }
    text.reserve(text.size() + count + count / 3);
    for (std::size_t i = 0; i < count; ++i) {
        // A comma goes where the number of digits left is a multiple of three: of 7 digits, 6 are
        // left at i = 1 and 3 at i = 4, giving 1,234,567. With i > 0 none can follow the sign.
        if (grouped && i > 0 && (count - i) % 3 == 0) text += ',';
        text += alphabet.Symbol(values[i]);
    }
}

// Reads a text against an alphabet: every upper-cased character must be a digit below the radix
// or a sign. One leading "-" or "+" is taken off ("-" before zeros only gives zero); at least one
// digit must follow it, and any other sign, or a sign alone, is an invalid character.
template <class Symbol>
struct ParseSymbols {
    // The two highest values of Symbol mark the signs, 254 and 255 for a byte, so one test against
    // Plus finds either. Every digit must therefore lie below Plus.
    static constexpr std::uint32_t Plus = static_cast<Symbol>(~Symbol{0} - 1);
    static constexpr std::uint32_t Minus = static_cast<Symbol>(~Symbol{0});

    static std::pair<LimbVector, bool> Read(std::string_view value, const Detail::DigitAlphabet& alphabet, int radix) {
        // Every character must be valid; the digits are read from the text without outer blanks.
        const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        std::size_t first = 0, last = value.size();
        while (first < last && isBlank(value[first])) ++first;
        while (last > first && isBlank(value[last - 1])) --last;
        std::vector<Symbol> symbols;
        symbols.reserve(last - first);
        // Covers the outer blanks as well: a blank that is not a digit below the radix is refused
        // here, even at the ends.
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
            // Digits are tried before signs, so an alphabet that has '-' as a digit below the
            // radix reads it as a digit.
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
        if (alphabet.HasDuplicates())
            throw ArgumentDoubleException(ResourceManager::GetMessage("ArgDbl_CantContainsDuplicates"));

        std::span<const Symbol> body(symbols);
        const bool negative = !body.empty() && body.front() == Minus;
        // Takes off one sign only. "--5" keeps a second one and "+" leaves nothing; both fail the
        // next test.
        if (!body.empty() && body.front() >= Plus) body = body.subspan(1);
        if (body.empty() || std::any_of(body.begin(), body.end(), [](Symbol s) { return s >= Plus; }))
            throw Base::ArithmeticException(ResourceManager::GetMessage("Arith_InvalidChar"));
        while (!body.empty() && body.front() == 0) body = body.subspan(1);
        LimbVector magnitude;
        // Leading zeros are gone by now, so "000" arrives as an empty span and stands for zero.
        Detail::FromDigits(magnitude, body, static_cast<std::uint32_t>(radix));
        return {std::move(magnitude), negative};
    }
};

}  // namespace

std::string BigInteger::ToString() const { return ToString(10, DigitSet, false); }
std::string BigInteger::ToString(int radix) const { return ToString(radix, DigitSet, false); }
std::string BigInteger::ToString(int radix, bool commaSeparated) const {
    return ToString(radix, DigitSet, commaSeparated);
}
// Format and culture have no effect; the text is plain decimal.
std::string BigInteger::ToString(std::string_view, const Base::Culture&) const { return ToString(); }

// Special values return before the checks, so they print even with an unusable radix or digits.
// Zero returns as "0" after the checks, whatever the alphabet, because AppendDigits expects a
// nonzero magnitude.
std::string BigInteger::ToString(int radix, std::string_view digits, bool commaSeparated) const {
    switch (specialValue_) {
        case SpecialValues::NaN: return "NaN";
        case SpecialValues::PositiveInfinity: return "+∞";
        case SpecialValues::NegativeInfinity: return "-∞";
        case SpecialValues::None: break;
    }
    if (digits.empty())
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamCantNull", "digits"), "digits");
    // Must outlive alphabet, which may refer to it.
    std::optional<Detail::DigitAlphabet> localAlphabet;
    const Detail::DigitAlphabet& alphabet = AlphabetFor(digits, localAlphabet);
    if (radix < 2 || static_cast<std::size_t>(radix) > alphabet.Size())
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustInRange", "radix", "2",
                                        "digits.Length (" + std::to_string(alphabet.Size()) + ")"),
            "radix/digits");
    if (alphabet.HasDuplicates())
        throw Base::ArgumentException(ResourceManager::GetMessage("Arg_CantContainsDuplicates"), "digits");
    if (IsZero()) return "0";

    const auto base = static_cast<std::uint32_t>(radix);
    std::string text;
    // A radix of 256 has 255 as its highest digit, which still fits a byte; larger ones need the
    // wide buffer.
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
    // The longest of these words, "+infinity", has 9 bytes, so longer texts skip the lower-case
    // copy. The words are matched before any digit is read and win even if the alphabet could
    // spell them.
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

    // Bytes suffice while the radix is below 254, since 254 and 255 mark the signs; from there on
    // the wide symbols take over.
    auto [magnitude, negative] = static_cast<std::uint32_t>(radix) < ParseSymbols<std::uint8_t>::Plus
                                     ? ParseSymbols<std::uint8_t>::Read(value, alphabet, radix)
                                     : ParseSymbols<std::uint32_t>::Read(value, alphabet, radix);
    return FromMagnitude(std::move(magnitude), negative);
}

BigInteger BigInteger::Parse(std::string_view value, std::string_view digits) {
    const auto hexPrefix = [](std::string_view t) {
        return t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    };
    // The prefix is recognised with or without a sign and turns the radix to 16. "0x" alone leaves
    // an empty text, which the called Parse refuses.
    if (hexPrefix(value)) return Parse(value.substr(2), digits, 16);
    if (!value.empty() && value.front() == '+' && hexPrefix(value.substr(1))) return Parse(value.substr(3), digits, 16);
    // The sign stands before the prefix, so it is put back in front of the digits: "-0x1F" becomes
    // "-1F", or −31 with the usual hexadecimal digits.
    if (!value.empty() && value.front() == '-' && hexPrefix(value.substr(1)))
        return Parse("-" + std::string(value.substr(3)), digits, 16);
    return Parse(value, digits, 10);
}

BigInteger BigInteger::Parse(std::string_view value) { return Parse(value, DigitSet); }
BigInteger BigInteger::Parse(std::string_view value, int radix) { return Parse(value, DigitSet, radix); }

// Turns a failure that Parse reports by a std::exception into false and sets result to Empty(), so
// its old content is lost. The radix is given, so no "0x" prefix is taken off.
bool BigInteger::TryParse(std::string_view value, int radix, std::string_view digits, BigInteger& result) {
    try {
        result = Parse(value, digits, radix);
        return true;
    } catch (const std::exception&) {
        result = Empty();
        return false;
    }
}

// The assignment runs only after Parse has returned, so a text that throws leaves the object
// unchanged.
void BigInteger::ParseString(std::string_view text) { *this = Parse(text); }
void BigInteger::ParseMSWord(std::string_view text) { *this = Parse(text); }

}  // namespace Mervane::Numerics
