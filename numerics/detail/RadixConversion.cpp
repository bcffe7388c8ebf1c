#include "numerics/detail/RadixConversion.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "base/Assert.h"
#include "numerics/detail/Divide.h"
#include "numerics/detail/LimbArithmetic.h"
#include "numerics/detail/Multiply.h"
#include "numerics/detail/Thresholds.h"

namespace Mervane::Numerics::Detail {
namespace {

// The largest power of the radix that fits a limb.
struct ChunkBase {
    std::uint32_t radix;
    unsigned digits;  // digits per chunk
    Limb value;       // radix^digits
};

ChunkBase ChunkFor(std::uint32_t radix) {
    ChunkBase base{radix, 1, radix};
    while (base.value <= ~Limb{0} / radix) {
        base.value *= radix;
        ++base.digits;
    }
    return base;
}

// A power of the chunk as odd · B^zeros: its low zero limbs (a third of those of a power of ten) take
// no part in products and divisions.
struct Power {
    LimbVector odd;     // the power without its low zero limbs
    std::size_t zeros;  // the zero limbs below it

    std::size_t size() const { return odd.size() + zeros; }
};

// chunk^(2^i), built by squaring on demand.
class PowerTable {
public:
    explicit PowerTable(std::uint32_t radix) : base_(ChunkFor(radix)) {
        powers_.push_back(Power{LimbVector(std::span<const Limb>(&base_.value, 1)), 0});
    }

    const ChunkBase& Base() const { return base_; }

    const Power& Get(std::size_t i) {
        while (powers_.size() <= i) {
            const Power& last = powers_.back();
            Power next{LimbVector(), 2 * last.zeros};
            Multiply(next.odd, last.odd.span(), last.odd.span());
            std::size_t low = 0;
            while (next.odd[low] == 0) ++low;
            if (low > 0) {
                std::copy(next.odd.data() + low, next.odd.data() + next.odd.size(), next.odd.data());
                next.odd.resize(next.odd.size() - low);
                next.zeros += low;
            }
            powers_.push_back(std::move(next));
        }
        return powers_[i];
    }

private:
    ChunkBase base_;
    std::vector<Power> powers_;
};

// Powers of ten stay cached for the thread; other radices build a table per call.
PowerTable& TableFor(std::uint32_t radix, std::optional<PowerTable>& local) {
    if (radix == 10) {
        thread_local PowerTable decimal(10);
        return decimal;
    }
    return local.emplace(radix);
}

template <std::uint32_t Radix, class Digit>
void WriteChunkFixed(Limb chunk, unsigned count, Digit* out) {
    for (unsigned j = count; j-- > 0;) {
        out[j] = static_cast<Digit>(chunk % Radix);
        chunk /= Radix;
    }
}

template <class Digit>
void WriteChunk(Limb chunk, unsigned count, std::uint32_t radix, Digit* out) {
    if (radix == 10) {
        WriteChunkFixed<10>(chunk, count, out);
        return;
    }
    for (unsigned j = count; j-- > 0;) {
        out[j] = static_cast<Digit>(chunk % radix);
        chunk /= radix;
    }
}

unsigned DigitCount(Limb chunk, std::uint32_t radix) {
    unsigned count = 0;
    do {
        chunk /= radix;
        ++count;
    } while (chunk != 0);
    return count;
}

// Digits of x (n limbs, below ToDigitsThreshold), left-padded with zeros to pad digits.
template <class Digit>
Digit* EmitBasecase(const Limb* x, std::size_t n, std::size_t pad, Digit* out, const ChunkBase& base) {
    Limb work[ToDigitsThreshold];
    Limb chunks[2 * ToDigitsThreshold + 2];
    std::copy_n(x, n, work);
    std::size_t chunkCount = 0;
    while (n > 0) {
        chunks[chunkCount++] = DivRem1(work, work, n, base.value);
        n = Trimmed(work, n);
    }
    const unsigned topDigits = chunkCount > 0 ? DigitCount(chunks[chunkCount - 1], base.radix) : 0;
    const std::size_t count = chunkCount > 0 ? topDigits + (chunkCount - 1) * base.digits : 0;
    if (pad > count) out = std::fill_n(out, pad - count, Digit{0});
    if (chunkCount == 0) return out;
    WriteChunk(chunks[chunkCount - 1], topDigits, base.radix, out);
    out += topDigits;
    for (std::size_t i = chunkCount - 1; i-- > 0;) {
        WriteChunk(chunks[i], base.digits, base.radix, out);
        out += base.digits;
    }
    return out;
}

// Digits of x (n limbs) by halves: x ÷ chunk^(2^i) gives the upper digits and the lower ones. The
// quotients and remainders of the recursion live in `work`, used as a stack (see EmitWorkspace).
template <class Digit>
Digit* EmitDigits(const Limb* x, std::size_t n, std::size_t pad, Digit* out, PowerTable& table, Limb* work) {
    n = Trimmed(x, n);
    if (n < ToDigitsThreshold) return EmitBasecase(x, n, pad, out, table.Base());
    std::size_t i = 0;
    while (2 * table.Get(i + 1).size() <= n) ++i;
    const Power& power = table.Get(i);
    const std::size_t pn = power.size(), z = power.zeros, lowDigits = std::size_t{table.Base().digits} << i;
    AC_ASSERT(pn <= n, "a power above the number");
    Limb* q = work;
    Limb* r = q + (n - pn + 1);
    // x = q·odd·B^z + r: the low z limbs of x stay those of the remainder.
    std::copy_n(x, z, r);
    DivRem(q, r + z, x + z, n - z, power.odd.data(), power.odd.size());
    out = EmitDigits(q, n - pn + 1, pad > lowDigits ? pad - lowDigits : 0, out, table, r + pn);
    return EmitDigits(r, pn, lowDigits, out, table, r + pn);
}

// Limbs of work that EmitDigits needs for n limbs: n + 1 at each level of a recursion whose parts
// have at most 3/4 of their parent's limbs plus one.
std::size_t EmitWorkspace(std::size_t n) {
    std::size_t total = 0;
    while (n >= ToDigitsThreshold) {
        total += n + 1;
        n = n * 3 / 4 + 2;
    }
    return total;
}

unsigned Log2(std::uint32_t powerOfTwo) { return static_cast<unsigned>(std::countr_zero(powerOfTwo)); }

std::size_t BitLength(std::span<const Limb> x) { return x.size() * LimbBits - LeadingZeros(x.back()); }

// The `bits` bits of x starting at bit position pos.
Limb GetBits(std::span<const Limb> x, std::size_t pos, unsigned bits) {
    const std::size_t limb = pos / LimbBits;
    const unsigned offset = pos % LimbBits;
    Limb value = x[limb] >> offset;
    if (offset + bits > LimbBits && limb + 1 < x.size()) value |= x[limb + 1] << (LimbBits - offset);
    return value & ((Limb{1} << bits) - 1);
}

template <class Digit>
Limb ChunkValue(const Digit* digits, std::size_t count, std::uint32_t radix) {
    Limb value = 0;
    if (radix == 10) {
        for (std::size_t i = 0; i < count; ++i) value = value * 10 + digits[i];
    } else {
        for (std::size_t i = 0; i < count; ++i) value = value * radix + digits[i];
    }
    return value;
}

// Horner's rule by chunks into x (capacity limbs); returns the limb count.
template <class Digit>
std::size_t BuildBasecase(Limb* x, const Digit* digits, std::size_t count, const ChunkBase& base) {
    std::size_t first = count % base.digits;
    if (first == 0) first = base.digits;
    x[0] = ChunkValue(digits, first, base.radix);
    std::size_t n = x[0] != 0 ? 1 : 0;
    for (std::size_t pos = first; pos < count; pos += base.digits) {
        const Limb chunk = ChunkValue(digits + pos, base.digits, base.radix);
        Limb carry = Mul1(x, x, n, base.value);
        if (carry != 0) x[n++] = carry;
        if (n == 0) {
            if (chunk != 0) x[n++] = chunk;
        } else if (Add1(x, x, n, chunk) != 0) {
            x[n++] = 1;
        }
    }
    return n;
}

// Limbs that hold any number of `count` digits, and one more for the sum of a node's two parts.
std::size_t LimbsFor(std::size_t count, std::uint32_t radix) {
    const unsigned bitsPerDigit = 32 - static_cast<unsigned>(std::countl_zero(radix - 1));
    return count * bitsPerDigit / LimbBits + 4;
}

// The number of digits of the lower part when `count` digits are split.
std::size_t LowDigits(std::size_t count, const ChunkBase& base, std::size_t& powerIndex) {
    powerIndex = 0;
    while ((std::size_t{base.digits} << (powerIndex + 1)) < count) ++powerIndex;
    return std::size_t{base.digits} << powerIndex;
}

// Limbs of work that Build needs for `count` digits: both parts, then the larger need of the two.
std::size_t BuildWorkspace(std::size_t count, const ChunkBase& base, std::size_t threshold) {
    if (count < threshold) return 0;
    std::size_t i;
    const std::size_t low = LowDigits(count, base, i);
    return LimbsFor(count - low, base.radix) + LimbsFor(low, base.radix) +
           std::max(BuildWorkspace(count - low, base, threshold), BuildWorkspace(low, base, threshold));
}

// The value of `count` digits into x (LimbsFor(count) limbs); returns its trimmed limb count. The
// parts of the recursion live in `work`, used as a stack (see BuildWorkspace).
template <class Digit>
std::size_t Build(Limb* x, const Digit* digits, std::size_t count, PowerTable& table, std::size_t threshold,
                  Limb* work) {
    const ChunkBase& base = table.Base();
    if (count < threshold) return BuildBasecase(x, digits, count, base);
    std::size_t i;
    const std::size_t lowDigits = LowDigits(count, base, i);
    Limb* high = work;
    Limb* low = high + LimbsFor(count - lowDigits, base.radix);
    Limb* rest = low + LimbsFor(lowDigits, base.radix);
    const std::size_t hn = Build(high, digits, count - lowDigits, table, threshold, rest);
    const std::size_t ln = Build(low, digits + count - lowDigits, lowDigits, table, threshold, rest);
    if (hn == 0) {
        std::copy_n(low, ln, x);
        return ln;
    }
    const Power& power = table.Get(i);
    const std::size_t n = hn + power.size(), z = power.zeros, pn = power.odd.size();
    AC_ASSERT(n + 1 <= LimbsFor(count, base.radix), "a part outgrows its limbs");
    AC_ASSERT(ln <= power.size(), "a low part above its power");
    // high·odd·B^z + low: the low z limbs are those of low.
    if (hn >= pn)
        Multiply(x + z, high, hn, power.odd.data(), pn);
    else
        Multiply(x + z, power.odd.data(), pn, high, hn);
    const std::size_t lowBelow = std::min(ln, z);
    std::copy_n(low, lowBelow, x);
    std::fill(x + lowBelow, x + z, Limb{0});
    x[n] = ln > z ? Add(x + z, x + z, n - z, low + z, ln - z) : 0;
    return Trimmed(x, n + 1);
}

}  // namespace

std::size_t MaxDigits(std::size_t limbs, std::uint32_t radix) {
    const unsigned floorLog2 = 31 - static_cast<unsigned>(std::countl_zero(radix));
    return limbs * LimbBits / floorLog2 + 1;
}

template <class Digit>
std::size_t ToDigits(std::span<const Limb> magnitude, std::uint32_t radix, Digit* out) {
    if (std::has_single_bit(radix)) {
        const unsigned bits = Log2(radix);
        const std::size_t count = (BitLength(magnitude) + bits - 1) / bits;
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<Digit>(GetBits(magnitude, (count - 1 - i) * bits, bits));
        return count;
    }
    std::optional<PowerTable> local;
    PowerTable& table = TableFor(radix, local);
    LimbVector work;
    work.resize_for_overwrite(EmitWorkspace(magnitude.size()));
    return static_cast<std::size_t>(EmitDigits(magnitude.data(), magnitude.size(), 0, out, table, work.data()) - out);
}

template <class Digit>
void FromDigits(LimbVector& result, std::span<const Digit> digits, std::uint32_t radix) {
    if (digits.empty()) {
        result.clear();
        return;
    }
    if (std::has_single_bit(radix)) {
        const unsigned bits = Log2(radix);
        result.resize_for_overwrite(0);
        result.resize((digits.size() * bits + LimbBits - 1) / LimbBits);
        std::size_t pos = 0;
        for (std::size_t i = digits.size(); i-- > 0; pos += bits) {
            const Limb value = digits[i];
            result[pos / LimbBits] |= value << (pos % LimbBits);
            if (pos % LimbBits + bits > LimbBits) result[pos / LimbBits + 1] |= value >> (LimbBits - pos % LimbBits);
        }
        result.trim();
        return;
    }
    std::optional<PowerTable> local;
    PowerTable& table = TableFor(radix, local);
    // The same threshold in limbs for every radix.
    const std::size_t threshold = FromDigitsThreshold * 19 / table.Base().digits;
    LimbVector work;
    work.resize_for_overwrite(BuildWorkspace(digits.size(), table.Base(), threshold));
    result.resize_for_overwrite(LimbsFor(digits.size(), radix));
    result.resize(Build(result.data(), digits.data(), digits.size(), table, threshold, work.data()));
}

template std::size_t ToDigits<std::uint8_t>(std::span<const Limb>, std::uint32_t, std::uint8_t*);
template std::size_t ToDigits<std::uint32_t>(std::span<const Limb>, std::uint32_t, std::uint32_t*);
template void FromDigits<std::uint8_t>(LimbVector&, std::span<const std::uint8_t>, std::uint32_t);
template void FromDigits<std::uint32_t>(LimbVector&, std::span<const std::uint32_t>, std::uint32_t);

}  // namespace Mervane::Numerics::Detail
