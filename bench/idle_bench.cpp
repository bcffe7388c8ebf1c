// The idle button's balance text, ToSimplifiedString(0), side by side with GMP doing the naive
// work for the same value (integer part by mpz_tdiv_q, the full text by mpz_get_str, its first
// three characters), for balances of 10, 100 and 1,000 digits, whole and with the power-of-ten
// denominator that float operations leave; and a simulated idle run of Product, Spend and
// Upgrade rounds.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdint>
#include <random>
#include <string>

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
constexpr int kIdleRounds = 10000;

std::string RandomDigits(int length) {
    std::mt19937_64 random(static_cast<std::uint64_t>(length) * 104729);
    std::string text(1, static_cast<char>('1' + random() % 9));
    for (int i = 1; i < length; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
}

// A balance of `digits` integer digits; with `fraction`, as two float multiplications leave it
// (denominator 10^9).
HugeNumber Balance(int digits, bool fraction) {
    if (!fraction) return HugeNumber(BigRational(BigInteger::Parse(RandomDigits(digits))));
    HugeNumber balance(BigRational(BigInteger::Parse(RandomDigits(digits))));
    balance.Multiply(1.15f);
    balance.Multiply(0.1234567f);
    return balance;
}

void Simplified(benchmark::State& state, int digits, bool fraction) {
    Base::ScopedCulture invariant(Base::Culture::Invariant());
    const HugeNumber balance = Balance(digits, fraction);
    for (auto _ : state) {
        std::string text = balance.ToSimplifiedString(0);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(balance.ToSimplifiedString(0));
}

void GmpNaive(benchmark::State& state, int digits, bool fraction) {
    Base::ScopedCulture invariant(Base::Culture::Invariant());
    const HugeNumber balance = Balance(digits, fraction);
    mpz_t numerator, denominator, integerPart;
    mpz_init_set_str(numerator, balance.GetValue().Numerator().ToString().c_str(), 10);
    mpz_init_set_str(denominator, balance.GetValue().Denominator().ToString().c_str(), 10);
    mpz_init(integerPart);
    std::string buffer(static_cast<std::size_t>(digits) + 16, '\0');
    for (auto _ : state) {
        mpz_tdiv_q(integerPart, numerator, denominator);
        mpz_get_str(buffer.data(), 10, integerPart);
        std::string firstThree(buffer.data(), 3);
        benchmark::DoNotOptimize(firstThree);
    }
    mpz_clears(numerator, denominator, integerPart, nullptr);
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
            benchmark::RegisterBenchmark(("ToSimplifiedString/" + shape + "/" + std::to_string(digits)).c_str(), Simplified,
                                         digits, fraction);
            benchmark::RegisterBenchmark(("GmpNaive/" + shape + "/" + std::to_string(digits)).c_str(), GmpNaive, digits,
                                         fraction);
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
