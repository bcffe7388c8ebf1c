// libFuzzer target: BigRational::Parse on arbitrary text, in a point and a comma culture.
// Parse either raises one of the library's errors or gives a value whose text forms read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/BigRational.h"

namespace {

using Mervane::Numerics::BigRational;
using Mervane::Numerics::SpecialValues;

void Check(bool condition) {
    if (!condition) std::abort();
}

void ParseAndReadBack(std::string_view text, const Base::Culture& culture) {
    BigRational value;
    try {
        value = BigRational::Parse(text, "0123456789", 10, culture);
    } catch (const Base::ArgumentException&) {
        return;
    } catch (const Base::ArithmeticException&) {
        return;
    } catch (const Mervane::Numerics::ArgumentDoubleException&) {
        return;
    }
    if (value.SpecialValue() != SpecialValues::None) {
        Check(BigRational::Parse(value.ToDecimalString(2, culture), "0123456789", 10, culture).SpecialValue() ==
              value.SpecialValue());
        return;
    }
    // The fraction text gives back the same parts.
    Check(BigRational::Parse(value.ToString(), "0123456789", 10, culture).ToString() == value.ToString());
    // A special integer below the fraction bar ("5/nan") leaves no decimal value to compare.
    if (value.Denominator().SpecialValue() != SpecialValues::None) return;
    // The decimal text is the value truncated to its places.
    const BigRational decimal = BigRational::Parse(value.ToDecimalString(3, culture), "0123456789", 10, culture);
    Check(decimal == BigRational::Truncate(value, 3, false));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseAndReadBack(text, Base::Culture::Invariant());
    ParseAndReadBack(text, Base::Culture::Get("de-DE"));
    return 0;
}
