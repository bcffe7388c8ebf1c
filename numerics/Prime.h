#pragma once
// A growable list of primes, filled on demand, with a filter hook that decides which primes are
// public (indexed), and a plain primality test.
//
// The constructors that fill the list call the base filter: C++ does not dispatch to an override
// during construction, so a derived filter fills its list from its own constructor.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numerics/BigInteger.h"

namespace Mervane::Numerics {

class Prime {
public:
    Prime() = default;
    explicit Prime(int count);
    explicit Prime(bool autoExtend);
    Prime(bool autoExtend, int count);
    Prime(const Prime&) = default;
    Prime& operator=(const Prime&) = default;
    virtual ~Prime() = default;

    bool AutoExtend() const noexcept { return autoExtend_; }
    void SetAutoExtend(bool value) noexcept { autoExtend_ = value; }

    // Finds primes until `to` public primes are known; to < 0 raises ArgumentOutOfRangeException
    // "ArgOutRang_ParamMustGreaterEqual".
    void ExtendList(int to);
    // The public prime at `index`; past the end it extends the list when AutoExtend is set and
    // raises ArgumentOutOfRangeException "ArgOutRang_PrimeSetUpAutoExtendTrue" otherwise.
    BigInteger operator[](int index);
    // Number of primes found (public or not); setting it extends the list.
    int Count() const noexcept { return static_cast<int>(primes_.size()); }
    void SetCount(int value) { ExtendList(value); }
    // Whether num is a public prime, extending the list as far as needed to decide.
    bool IsPrimeExtendList(std::uint64_t num);
    // Primality of any integer (false below 2 and for special values), by Miller–Rabin with a
    // set of bases that decides every number below 3.3·10^24 exactly; above it 24 bases leave
    // no practical chance of error.
    static bool IsPrime(const BigInteger& num);

    std::vector<BigInteger>::const_iterator begin() const noexcept { return primes_.begin(); }
    std::vector<BigInteger>::const_iterator end() const noexcept { return primes_.end(); }

protected:
    // Whether a newly found prime also becomes public; the base accepts every prime.
    virtual bool OnCheckNumber(const BigInteger& num) const;

private:
    void Append(std::uint64_t prime);

    std::vector<BigInteger> primes_;
    std::vector<BigInteger> publicPrimes_;
    std::vector<std::uint64_t> divisors_;  // primes_ as machine words, for trial division
    bool autoExtend_ = false;
};

}  // namespace Mervane::Numerics
