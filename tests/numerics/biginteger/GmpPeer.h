#pragma once
// GMP as the reference for differential tests: an owning mpz value and a conversion that does not
// go through the text forms under test.
#include <gmp.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "numerics/BigInteger.h"
#include "numerics/detail/LimbVector.h"

namespace Mervane::Numerics::Testing {

class Mpz {
public:
    Mpz() { mpz_init(value_); }
    Mpz(const Mpz& other) { mpz_init_set(value_, other.value_); }
    Mpz& operator=(const Mpz& other) {
        mpz_set(value_, other.value_);
        return *this;
    }
    ~Mpz() { mpz_clear(value_); }

    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

    std::string ToString(int base) const {
        std::string text(mpz_sizeinbase(value_, base) + 2, '\0');
        mpz_get_str(text.data(), base, value_);
        text.resize(std::char_traits<char>::length(text.c_str()));
        return text;
    }

private:
    mpz_t value_;
};

// The BigInteger of an mpz value, built from its 32-bit words.
inline BigInteger ToBigInteger(const Mpz& x) {
    const int sign = mpz_sgn(x.get());
    if (sign == 0) return BigInteger();
    std::size_t count = 0;
    std::vector<std::uint32_t> words((mpz_sizeinbase(x.get(), 2) + 31) / 32);
    mpz_export(words.data(), &count, 1, sizeof(std::uint32_t), 0, 0, x.get());
    words.resize(count);
    const BigInteger magnitude(words, std::optional<bool>(true));
    return sign < 0 ? -magnitude : magnitude;
}

static_assert(sizeof(Detail::Limb) == sizeof(mp_limb_t));

// The full product of two limb arrays (least significant first, a no shorter than b) by mpn_mul.
inline std::vector<Detail::Limb> GmpProduct(const std::vector<Detail::Limb>& a, const std::vector<Detail::Limb>& b) {
    std::vector<Detail::Limb> r(a.size() + b.size());
    mpn_mul(reinterpret_cast<mp_limb_t*>(r.data()), reinterpret_cast<const mp_limb_t*>(a.data()),
            static_cast<mp_size_t>(a.size()), reinterpret_cast<const mp_limb_t*>(b.data()),
            static_cast<mp_size_t>(b.size()));
    return r;
}

// An mpz value of `limbs` limbs made of runs (of up to `longestRun` limbs) of zero bits, one bits
// and random bits, the top limb nonzero: operands where sums and differences carry and borrow far.
inline Mpz PatternedLimbs(std::mt19937_64& random, std::size_t longestRun, std::size_t limbs) {
    std::vector<std::uint64_t> data(limbs);
    for (std::size_t i = 0; i < limbs;) {
        const std::size_t run = std::min<std::size_t>(limbs - i, 1 + random() % longestRun);
        const int kind = static_cast<int>(random() % 3);
        for (std::size_t j = 0; j < run; ++j, ++i) data[i] = kind == 0 ? 0 : kind == 1 ? ~std::uint64_t{0} : random();
    }
    data.front() |= std::uint64_t{1} << 63;
    Mpz x;
    mpz_import(x.get(), limbs, 1, sizeof(std::uint64_t), 0, 0, data.data());
    return x;
}

}  // namespace Mervane::Numerics::Testing
