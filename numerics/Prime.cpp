/*
 * Finds primes in ascending order by trial division against those already found. Append feeds the
 * full list and its machine-word copy, and adds to the public list what OnCheckNumber accepts.
 * Indexing and IsPrimeExtendList read the public list and call ExtendList when it is too short;
 * the static IsPrime uses none of this state.
 */
#include "numerics/Prime.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "numerics/detail/Primality.h"
#include "numerics/resources/ResourceManager.h"

namespace Mervane::Numerics {

using Resources::ResourceManager;

Prime::Prime(int count) : Prime(false, count) {}

Prime::Prime(bool autoExtend) : autoExtend_(autoExtend) {}

Prime::Prime(bool autoExtend, int count) : autoExtend_(autoExtend) { ExtendList(count); }

bool Prime::OnCheckNumber(const BigInteger&) const { return true; }

// Must be called in ascending order without gaps: the binary search and the early exit of trial
// division depend on it.
void Prime::Append(std::uint64_t prime) {
    const BigInteger value(prime);
    primes_.push_back(value);
    divisors_.push_back(prime);
    if (OnCheckNumber(value)) publicPrimes_.push_back(value);
}

void Prime::ExtendList(int to) {
    if (to < 0)
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "to (" + std::to_string(to) + ")", "0"),
            "to");
    if (to == 0) return;
    const auto wanted = static_cast<std::size_t>(to);
    if (primes_.empty()) Append(2);
    // 3 starts the odd candidates; a filter that rejected 2 still needs it.
    if (primes_.size() == 1 && publicPrimes_.size() < wanted) Append(3);
    std::uint64_t candidate = divisors_.back();
    for (;;) {
        candidate += 2;
        // Tested before the candidate is used: with to = 1 the list holds 2, candidate is already
        // 4, and the loop ends here.
        if (publicPrimes_.size() >= wanted) return;
        bool composite = false;
        for (const std::uint64_t p : divisors_) {
            // A composite has a prime factor no larger than its root. For 25, 3 leaves 1 and 5
            // divides; for 23, 5 * 5 exceeds it, so it is prime.
            if (p * p > candidate) break;
            if (candidate % p == 0) {
                composite = true;
                break;
            }
        }
        if (!composite) Append(candidate);
    }
}

BigInteger Prime::operator[](int index) {
    if (index < 0)
        throw Base::ArgumentOutOfRangeException(
            ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "index (" + std::to_string(index) + ")",
                                        "0"),
            "index");
    if (static_cast<std::size_t>(index) >= publicPrimes_.size()) {
        if (!autoExtend_)
            throw Base::ArgumentOutOfRangeException(ResourceManager::GetMessage("ArgOutRang_PrimeSetUpAutoExtendTrue"),
                                                    "index");
        ExtendList(index + 1);
    }
    return publicPrimes_[static_cast<std::size_t>(index)];
}

bool Prime::IsPrimeExtendList(std::uint64_t num) {
    const BigInteger value(num);
    if (std::binary_search(publicPrimes_.begin(), publicPrimes_.end(), value)) return true;
    for (;;) {
        // Once the largest public prime reaches num, a miss is final: 9 is rejected when 11
        // arrives.
        if (!publicPrimes_.empty() && publicPrimes_.back() >= value) return false;
        ExtendList(static_cast<int>(publicPrimes_.size()) + 1);
        if (publicPrimes_.back() == value) return true;
    }
}

bool Prime::IsPrime(const BigInteger& num) {
    if (num.SpecialValue() != SpecialValues::None || num < BigInteger(2)) return false;
    return Detail::IsPrime(num);
}

}  // namespace Mervane::Numerics
