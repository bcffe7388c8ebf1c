#pragma once
// GMP as the reference for differential tests: an owning mpz value and a conversion that does not
// go through the text forms under test.
#include <gmp.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numerics/BigInteger.h"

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

}  // namespace Mervane::Numerics::Testing
