// BigInteger.Parse on arbitrary text: it either raises one of its documented errors or gives a
// value whose text in the same radix parses back to it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Exceptions.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/BigInteger.h"

using Mervane::Numerics::BigInteger;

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
    if (BigInteger::Parse(value.ToString(textRadix), textRadix) != value) __builtin_trap();
    if (BigInteger::Parse(value.ToString(), 10) != value) __builtin_trap();
    return 0;
}
