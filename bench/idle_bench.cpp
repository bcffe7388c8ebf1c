// The idle button's balance text, ToSimplifiedString(0), side by side with the GMP code a user
// would write for the same text: the integer part by one division, its digit count from
// mpz_sizeinbase corrected by one comparison, the first three digits by a division by a power of
// ten kept from start-up, and the same point and suffix. Each measurement cycles through 64
// balances of up to a quarter fewer digits than its nominal 10, 100 or 1,000, whole and with the
// power-of-ten denominator that float operations leave, so that no side profits from the length
// it saw last; both texts are checked equal before the timing. Then a simulated idle run of
// Product, Spend and Upgrade rounds (no peer).
#include <gmp.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/Culture.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "helper/idle/HugeNumber.h"

namespace {

using Mervane::Numerics::BigInteger;
using Mervane::Numerics::BigRational;
using Vesk::Helper::Idle::FactorType;
using Vesk::Helper::Idle::GrowingCurrencyData;
using Vesk::Helper::Idle::HugeNumber;

constexpr int kDigitCounts[] = {10, 100, 1000};
constexpr int kBalancesPerSize = 64;
constexpr int kIdleRounds = 10000;

std::string RandomDigits(std::mt19937_64& random, int length) {
    std::string text(1, static_cast<char>('1' + random() % 9));
    for (int i = 1; i < length; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
}

// Balances of `digits` down to three quarters of it integer digits; with `fraction`, as two
// float multiplications leave them (denominator 10^9).
std::vector<HugeNumber> Balances(int digits, bool fraction) {
    std::mt19937_64 random(static_cast<std::uint64_t>(digits) * 104729 + (fraction ? 1 : 0));
    std::vector<HugeNumber> balances;
    for (int i = 0; i < kBalancesPerSize; ++i) {
        const int length = digits - static_cast<int>(random() % static_cast<std::uint64_t>(digits / 4 + 1));
        HugeNumber balance(BigRational(BigInteger::Parse(RandomDigits(random, length))));
        if (fraction) {
            balance.Multiply(1.15f);
            balance.Multiply(0.1234567f);
        }
        balances.push_back(balance);
    }
    return balances;
}

// The balances' numerators and denominators as GMP integers.
class GmpFractions {
public:
    explicit GmpFractions(const std::vector<HugeNumber>& balances)
        : numerators_(balances.size()), denominators_(balances.size()) {
        for (std::size_t i = 0; i < balances.size(); ++i) {
            mpz_init_set_str(&numerators_[i], balances[i].GetValue().Numerator().ToString().c_str(), 10);
            mpz_init_set_str(&denominators_[i], balances[i].GetValue().Denominator().ToString().c_str(), 10);
        }
    }
    ~GmpFractions() {
        for (std::size_t i = 0; i < numerators_.size(); ++i) mpz_clears(&numerators_[i], &denominators_[i], nullptr);
    }
    GmpFractions(const GmpFractions&) = delete;
    GmpFractions& operator=(const GmpFractions&) = delete;

    mpz_srcptr Numerator(std::size_t i) const { return &numerators_[i]; }
    mpz_srcptr Denominator(std::size_t i) const { return &denominators_[i]; }

private:
    std::vector<__mpz_struct> numerators_;
    std::vector<__mpz_struct> denominators_;
};

// The short text as a user would write it with GMP, powers of ten made once up front.
class GmpShortText {
public:
    explicit GmpShortText(std::size_t maxDigits) : powers_(maxDigits + 1) {
        mpz_init_set_ui(&powers_[0], 1);
        for (std::size_t i = 1; i < powers_.size(); ++i) {
            mpz_init(&powers_[i]);
            mpz_mul_ui(&powers_[i], &powers_[i - 1], 10);
        }
        mpz_inits(integerPart_, leading_, nullptr);
    }
    ~GmpShortText() {
        for (__mpz_struct& power : powers_) mpz_clear(&power);
        mpz_clears(integerPart_, leading_, nullptr);
    }
    GmpShortText(const GmpShortText&) = delete;
    GmpShortText& operator=(const GmpShortText&) = delete;

    // "1.23K", "12.3M", "1.00AA", ... for numerator / denominator ≥ 0.
    std::string operator()(mpz_srcptr numerator, mpz_srcptr denominator) {
        mpz_tdiv_q(integerPart_, numerator, denominator);
        std::size_t digits = mpz_sizeinbase(integerPart_, 10);
        if (digits > 1 && mpz_cmp(integerPart_, &powers_[digits - 1]) < 0) --digits;
        if (digits < 4) return mpz_get_str(buffer_, 10, integerPart_);
        mpz_tdiv_q(leading_, integerPart_, &powers_[digits - 3]);
        const unsigned long leading = mpz_get_ui(leading_);
        const char shown[3] = {static_cast<char>('0' + leading / 100), static_cast<char>('0' + leading / 10 % 10),
                               static_cast<char>('0' + leading % 10)};
        const std::size_t r = (digits - 1) % 3;
        std::string text;
        text += shown[0];
        if (r == 0) text += '.';
        text += shown[1];
        if (r == 1) text += '.';
        text += shown[2];
        const std::size_t tier = (digits - 1) / 3 - 1;
        if (tier < 4) {
            text += "KMBT"[tier];
        } else {
            text.append(2 + (tier - 4) / 26, static_cast<char>('A' + (tier - 4) % 26));
        }
        return text;
    }

private:
    std::vector<__mpz_struct> powers_;
    mpz_t integerPart_;
    mpz_t leading_;
    char buffer_[4];
};

// Fails the measurement unless GMP gives each balance our text.
bool SameTexts(benchmark::State& state, const std::vector<HugeNumber>& balances, const GmpFractions& fractions,
               GmpShortText& gmp) {
    for (std::size_t i = 0; i < balances.size(); ++i) {
        const std::string ours = balances[i].ToSimplifiedString(0);
        const std::string theirs = gmp(fractions.Numerator(i), fractions.Denominator(i));
        if (ours != theirs) {
            state.SkipWithError(("texts differ: " + ours + " and " + theirs).c_str());
            return false;
        }
    }
    return true;
}

void Simplified(benchmark::State& state, int digits, bool fraction) {
    Base::ScopedCulture invariant(Base::Culture::Invariant());
    const std::vector<HugeNumber> balances = Balances(digits, fraction);
    const GmpFractions fractions(balances);
    GmpShortText gmp(static_cast<std::size_t>(digits));
    if (!SameTexts(state, balances, fractions, gmp)) return;
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = balances[next].ToSimplifiedString(0);
        benchmark::DoNotOptimize(text);
        next = (next + 1) % balances.size();
    }
    state.SetLabel(balances[0].ToSimplifiedString(0));
}

void GmpShort(benchmark::State& state, int digits, bool fraction) {
    Base::ScopedCulture invariant(Base::Culture::Invariant());
    const std::vector<HugeNumber> balances = Balances(digits, fraction);
    const GmpFractions fractions(balances);
    GmpShortText gmp(static_cast<std::size_t>(digits));
    if (!SameTexts(state, balances, fractions, gmp)) return;
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = gmp(fractions.Numerator(next), fractions.Denominator(next));
        benchmark::DoNotOptimize(text);
        next = (next + 1) % balances.size();
    }
    state.SetLabel(gmp(fractions.Numerator(0), fractions.Denominator(0)));
}

GrowingCurrencyData IdleGold() {
    GrowingCurrencyData gold;
    gold.initialAmount = 10.0f;
    gold.productionIncome.initialValue = 1.0f;
    gold.productionIncome.valueFactor = 1.15f;
    gold.productionIncome.valueFactorType = FactorType::Exponantial;
    gold.productionIncome.initialUpgradeCost = 10.0f;
    gold.productionIncome.upgradeCostFactor = 1.2f;
    gold.productionIncome.upgradeCostFactorType = FactorType::Exponantial;
    gold.Init();
    return gold;
}

// Each round produces for one 60 Hz frame and buys an upgrade whenever it is affordable.
void IdleRun(benchmark::State& state) {
    Base::ScopedCulture invariant(Base::Culture::Invariant());
    int upgrades = 0;
    for (auto _ : state) {
        GrowingCurrencyData gold = IdleGold();
        for (int round = 0; round < kIdleRounds; ++round) {
            gold.Product(1.0f / 60.0f);
            if (gold.CanBeUpgrade()) {
                gold.Spend(gold.productionIncome.GetUpgradeCost());
                gold.Upgrade();
                ++upgrades;
            }
        }
        benchmark::DoNotOptimize(gold);
        state.SetLabel(gold.GetAmount().ToSimplifiedString(0));
    }
    state.counters["upgrades/run"] = benchmark::Counter(upgrades, benchmark::Counter::kAvgIterations);
}

void Register() {
    for (int digits : kDigitCounts) {
        for (bool fraction : {false, true}) {
            const std::string shape = fraction ? "fraction" : "whole";
            const std::string suffix = "/" + shape + "/" + std::to_string(digits);
            benchmark::RegisterBenchmark(("ToSimplifiedString" + suffix).c_str(), Simplified, digits, fraction);
            benchmark::RegisterBenchmark(("GmpShortText" + suffix).c_str(), GmpShort, digits, fraction);
        }
    }
    benchmark::RegisterBenchmark("IdleRun/10000rounds", IdleRun)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
