// libFuzzer target: HugeNumber::Parse on arbitrary text in a point and a comma culture. Parse
// either raises one of the numerics library's errors or gives a value whose stored text (three
// decimals) reads back as the value truncated to three places; the display forms never fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "helper/idle/HugeNumber.h"
#include "numerics/ArgumentDoubleException.h"

namespace {

using Mervane::Numerics::BigRational;
using Mervane::Numerics::SpecialValues;
using Vesk::Helper::Idle::HugeNumber;

void Check(bool condition) {
    if (!condition) std::abort();
}

void ParseAndReadBack(std::string_view text, const Base::Culture& culture) {
    Base::Culture::SetCurrent(culture);
    HugeNumber value;
    try {
        value = HugeNumber::Parse(text);
    } catch (const Base::ArgumentException&) {
        return;
    } catch (const Base::FormatException&) {
        return;
    } catch (const Base::ArithmeticException&) {
        return;
    } catch (const Mervane::Numerics::ArgumentDoubleException&) {
        return;
    }
    const BigRational& exact = value.GetValue();
    const HugeNumber read = HugeNumber::Parse(value.ToFloatString(3));
    const bool special = exact.SpecialValue() != SpecialValues::None ||
                         exact.Numerator().SpecialValue() != SpecialValues::None ||
                         exact.Denominator().SpecialValue() != SpecialValues::None || exact.Denominator().IsZero();
    if (!special) {
        Check(read.GetValue() == BigRational::Truncate(exact, 3, false));
        Check(HugeNumber::Parse(read.ToFloatString(3)).GetValue() == read.GetValue());
    }
    static_cast<void>(value.ToString());
    for (std::uint32_t places = 0; places <= 3; ++places) static_cast<void>(value.ToSimplifiedString(places));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseAndReadBack(text, Base::Culture::Invariant());
    ParseAndReadBack(text, Base::Culture::Get("de-DE"));
    return 0;
}
