/*
 * Rewrites a number text from one positional base in another. The entry points gather their
 * settings into one options record and meet in a single routine, which checks the input, splits it
 * at the separator and maps characters to digit values. The integer digits then pass through a
 * BigInteger and so lose nothing, while the fraction digits pass through a double and are cut to a
 * limited count. Text is handled as code points, so a digit or separator may take several bytes.
 */
#include "numerics/NumberSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/CaseMapping.h"
#include "base/Exceptions.h"
#include "base/Utf8.h"
#include "numerics/BigInteger.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

namespace {

using Resources::ResourceManager;
using CodePoints = std::u32string;

constexpr int DefaultMaxCount = 15;

// Working in code points makes alphabet sizes and positions count characters, not bytes: an
// alphabet of two Greek letters has four bytes but allows only base 2.
CodePoints Decode(std::string_view text) {
    CodePoints codePoints;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto codePoint = Base::Utf8::DecodeAt(text, pos);
        codePoints.push_back(codePoint.value);
        pos += codePoint.length;
    }
    return codePoints;
}

std::string Labelled(std::string_view name, std::size_t value) {
    return std::string(name) + " (" + std::to_string(value) + ")";
}

void CheckBase(std::string_view name, int base, std::size_t alphabetLength) {
    // The test against 2 comes first, so a negative base never reaches the cast, which would turn
    // it into a huge unsigned value.
    if (base < 2 || static_cast<std::size_t>(base) > alphabetLength) {
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustInRange",
                                        std::string(name) + " (" + std::to_string(base) + ")", "2",
                                        Labelled("chars.Length", alphabetLength)),
            std::string(name));
    }
}

// The largest power base^k that fits 32 bits, and k: digits are carried in chunks of k.
struct Chunk {
    std::uint64_t power = 1;
    int digits = 0;
};

// Base 10 gives 10^9 and 9 digits, base 2 gives 2^31 and 31, base 16 gives 16^7 and 7. The product
// cannot overflow 64 bits, as power fits 32 bits and base is an int. A base of 0 or 1 would loop
// forever, so CheckBase has to run first.
Chunk ChunkOf(int base) {
    Chunk chunk;
    while (chunk.power * static_cast<std::uint64_t>(base) <= UINT32_MAX) {
        chunk.power *= static_cast<std::uint64_t>(base);
        ++chunk.digits;
    }
    return chunk;
}

// Takes the digits from the most significant end. The last chunk may be short, so each one is
// weighted by its own scale rather than by chunk.power: "1234567890" in base 10 becomes 123456789,
// then 123456789 * 10 + 0.
BigInteger IntegerValue(const std::vector<int>& digits, int from) {
    const Chunk chunk = ChunkOf(from);
    BigInteger value;
    for (std::size_t start = 0; start < digits.size(); start += static_cast<std::size_t>(chunk.digits)) {
        const std::size_t end = std::min(digits.size(), start + static_cast<std::size_t>(chunk.digits));
        std::uint64_t part = 0;
        std::uint64_t scale = 1;
        for (std::size_t i = start; i < end; ++i) {
            part = part * static_cast<std::uint64_t>(from) + static_cast<std::uint64_t>(digits[i]);
            scale *= static_cast<std::uint64_t>(from);
        }
        value = value * BigInteger(scale) + BigInteger(part);
    }
    return value;
}

std::string IntegerText(BigInteger value, int to, const CodePoints& alphabet) {
    if (value.IsZero()) {
        std::string zero;
        Base::Utf8::Append(zero, alphabet[0]);
        return zero;
    }
    const Chunk chunk = ChunkOf(to);
    const BigInteger divisor(chunk.power);
    CodePoints reversed;
    while (!value.IsZero()) {
        const BigInteger quotient = value / divisor;
        auto part = static_cast<std::uint64_t>(value % divisor);
        // While higher chunks remain, a chunk must yield all its digits, zeros included; only the
        // topmost one stops early, which avoids leading zeros. 1000000005 in base 10 leaves part 5
        // with quotient 1, so 5 and eight zeros are pushed, then the 1.
        for (int i = 0; i < chunk.digits && (part != 0 || !quotient.IsZero()); ++i) {
            reversed.push_back(alphabet[part % static_cast<std::uint64_t>(to)]);
            part /= static_cast<std::uint64_t>(to);
        }
        value = quotient;
    }
    std::string text;
    for (auto digit = reversed.rbegin(); digit != reversed.rend(); ++digit) Base::Utf8::Append(text, *digit);
    return text;
}

// Σ fromⁱ·digitᵢ / from^count in doubles; when those overflow, the same value by Horner's rule
// from the last digit. The value stays below 1.
double FractionValue(const std::vector<int>& digits, int from) {
    double sum = 0.0;
    double scale = 1.0;
    for (const int digit : digits) {
        sum = sum * from + digit;
        scale *= from;
    }
    double fraction = sum / scale;
    // Past the range of a double the quotient would be infinity over infinity, which is NaN; in
    // base 10 this starts at 309 digits. No digits at all give 0 / 1 = 0.
    if (!std::isfinite(sum) || !std::isfinite(scale)) {
        fraction = 0.0;
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) fraction = (fraction + *digit) / from;
    }
    // Rounding can reach 1.0: fourteen F digits in base 16 sum to 2^56 − 1, which rounds to 2^56,
    // equal to scale. Without the cap FractionText would compute a first digit equal to `to`, one
    // position too far.
    return std::min(fraction, std::nextafter(1.0, 0.0));
}

// Multiplies by the target base and peels off the whole part as the next digit; the rest is cut,
// not rounded. A remainder seen before means the digits would repeat: 0.5 in base 3 writes 1,
// leaves 0.5 again and stops at "1". A zero fraction, or a maxCount of 0 or less, gives an empty
// text.
std::string FractionText(double fraction, int to, const CodePoints& alphabet, int maxCount, bool stopPeriod) {
    std::string text;
    std::unordered_set<double> seen;
    for (int written = 0; fraction != 0.0; ++written) {
        if (written >= maxCount || (stopPeriod && !seen.insert(fraction).second)) break;
        const double scaled = fraction * to;
        const double digit = std::trunc(scaled);
        Base::Utf8::Append(text, alphabet[static_cast<std::size_t>(digit)]);
        fraction = scaled - digit;
    }
    return text;
}

}  // namespace

// The options hold views, which need to stay valid only until ConvertText returns, because the
// result is a string of its own.
std::string NumberSystem::Convert(std::string_view num, int from, int to) {
    return ConvertText(
        Base::ToUpperInvariant(num), from, to, DefaultChars,
        {DefaultMaxCount, true, true, Base::Culture::Current().DecimalSeparator(), "info.DecimalSepareator"});
}

std::string NumberSystem::Convert(std::string_view num, int from, int to, std::string_view chars) {
    return ConvertText(Base::ToUpperInvariant(num), from, to, chars,
                       {DefaultMaxCount, true, true, Base::Culture::Current().DecimalSeparator(),
                        "NumberFormatInfo.CurrentInfo.DecimalSeparator"});
}

std::string NumberSystem::Convert(std::string_view num, int from, int to, std::string_view chars, int maxCount,
                                  bool stopPeriod, bool ignorecase, const Base::Culture* info) {
    if (info == nullptr) {
        throw Base::ArgumentNullException(ResourceManager::GetMessage("ArgNull_ParamCantNull", "info"), "info");
    }
    // An empty separator would match no character of the input, and the output would run integer
    // and fraction digits together.
    if (info->DecimalSeparator().empty()) {
        throw Base::ArgumentNullException(
            ResourceManager::GetMessage("ArgNull_ParamCantNull", "info.CurrencyDecimalSeparator"),
            "info.CurrencyDecimalSeparator");
    }
    return ConvertText(num, from, to, chars,
                       {maxCount, stopPeriod, ignorecase, info->DecimalSeparator(), "info.DecimalSeparator"});
}

std::string NumberSystem::ConvertText(std::string_view num, int from, int to, std::string_view chars,
                                      const Options& options) {
    CodePoints alphabet = Decode(chars);
    if (num.empty()) {
        throw Base::ArgumentException(
            ResourceManager::GetMessage("Arg_XMustBeANumber", "num (" + std::string(num) + ")"), "num");
    }
    CheckBase("from", from, alphabet.size());
    CheckBase("to", to, alphabet.size());

    const CodePoints separator = Decode(options.separator);
    // Each code point of the separator counts as a separator by itself, not just the whole
    // sequence.
    const auto isSeparator = [&separator](char32_t c) { return separator.find(c) != CodePoints::npos; };
    const CodePoints digitsOfFrom = alphabet.substr(0, static_cast<std::size_t>(from));
    CodePoints text = Decode(num);
    // Only the first `from` characters count as digits, so "2" fails in base 2. A sign or blank
    // fails too, unless the alphabet or the separator contains it.
    if (!std::all_of(text.begin(), text.end(),
                     [&](char32_t c) { return isSeparator(c) || digitsOfFrom.find(c) != CodePoints::npos; })) {
        throw Base::ArgumentException(
            ResourceManager::GetMessage("ArgOutRang_OnlyContainsCharsInRange", "num", "0",
                                        Labelled("from", static_cast<std::size_t>(from)), "chars"),
            "num");
    }
    if (std::any_of(alphabet.begin(), alphabet.end(), isSeparator)) {
        throw Base::ArgumentException(
            ResourceManager::GetMessage("Arg_CantContainsCharsFrom", "num", options.separatorName), "num");
    }
    // Guarantees at least one digit, so pieces[0] exists below.
    if (std::all_of(text.begin(), text.end(), isSeparator)) {
        throw Base::ArgumentException(
            ResourceManager::GetMessage("Arg_XMustBeANumber", "num (" + std::string(num) + ")"), "num");
    }

    // Pieces between separators, empty ones dropped; a leading separator means a zero integer part.
    std::vector<CodePoints> pieces;
    // With "." as separator, ".5" gives the pieces "0" and "5", while "5." gives only "5" and thus
    // no fraction.
    if (isSeparator(text.front())) pieces.emplace_back(1, alphabet[0]);
    for (std::size_t start = 0; start < text.size();) {
        const auto end =
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), isSeparator) - text.begin();
        if (static_cast<std::size_t>(end) > start)
            pieces.push_back(text.substr(start, static_cast<std::size_t>(end) - start));
        start = static_cast<std::size_t>(end) + 1;
    }
    CodePoints integerDigits = pieces[0];
    CodePoints fractionDigits = pieces.size() > 1 ? pieces[1] : CodePoints();

    // Alphabet and digits must be folded alike, or the lookup below would miss. The output is
    // drawn from the folded alphabet as well.
    if (options.ignorecase) {
        for (auto* codePoints : {&alphabet, &integerDigits, &fractionDigits}) {
            for (char32_t& c : *codePoints) c = Base::ToUpper(c, Base::CaseRules::Default);
        }
    }
    // Built after the folding, so an alphabet holding both "a" and "A" is refused as having
    // duplicates when case is ignored. Unique characters also keep each digit value below `from`.
    std::unordered_map<char32_t, int> values;
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        if (!values.emplace(alphabet[i], static_cast<int>(i)).second) {
            throw Base::ArgumentException(ResourceManager::GetMessage("Arg_CantContainsDuplicates", "chars"), "chars");
        }
    }
    const auto digitValues = [&values](const CodePoints& digits) {
        std::vector<int> result;
        result.reserve(digits.size());
        for (const char32_t c : digits) result.push_back(values.at(c));
        return result;
    };

    // "A.8" from base 16 to 10 has integer value 10 and fraction 8 / 16 = 0.5, which gives "10"
    // and "5", joined as "10.5".
    std::string result = IntegerText(IntegerValue(digitValues(integerDigits), from), to, alphabet);
    const std::string fraction = FractionText(FractionValue(digitValues(fractionDigits), from), to, alphabet,
                                              options.maxCount, options.stopPeriod);
    // A fraction of zeros yields no digits, so "1.0" comes back as "1" without a separator.
    if (!fraction.empty()) result += std::string(options.separator) + fraction;
    return result;
}

}  // namespace Mervane::Numerics
