// BigInteger.Parse on arbitrary text: it either raises one of its documented errors or gives a
// value whose text in the same radix parses back to it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/BigInteger.h"

using Mervane::Numerics::BigInteger;

namespace {

bool SpellsSpecialValue(const std::string& text) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "nan" || lower == "infinity" || lower == "+infinity" || lower == "-infinity";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the radix and the form; the rest is the text.
    const int radix = 2 + data[0] % 35;
    const bool shortForm = (data[0] & 0x80) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    BigInteger value;
    try {
        value = shortForm ? BigInteger::Parse(text) : BigInteger::Parse(text, BigInteger::DigitSet, radix);
    } catch (const Base::ArgumentException&) {
        return 0;
    } catch (const Base::ArithmeticException&) {
        return 0;
    } catch (const Mervane::Numerics::ArgumentDoubleException&) {
        return 0;
    }
    if (value.SpecialValue() != Mervane::Numerics::SpecialValues::None) return 0;
    const int textRadix = shortForm ? 10 : radix;
    const std::string printed = value.ToString(textRadix);
    // In radix 24 and above some digit strings spell a special value, which Parse reads first.
    if (SpellsSpecialValue(printed)) return 0;
    if (BigInteger::Parse(printed, textRadix) != value) __builtin_trap();
    if (BigInteger::Parse(value.ToString(), 10) != value) __builtin_trap();
    return 0;
}
