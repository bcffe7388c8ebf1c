// Rational addition with reduction to lowest terms, side by side with GMP's mpq_add and Boost's
// cpp_rational on the same seeded operands; prints each time as a ratio to GMP.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "numerics/BigRational.h"

namespace {

using Mervane::Numerics::BigInteger;
using Mervane::Numerics::BigRational;
using BoostRational = boost::multiprecision::cpp_rational;

// Each timed loop adds neighbours and wraps around with the modulo, so one lap makes 16 different
// sums: iteration 14 adds values 14 and 15, iteration 15 adds values 15 and 0.
constexpr int kOperandCount = 16;
// Drives both the registration in main and the rows of the closing table, so a size added here
// appears in both.
constexpr int kSizes[] = {100, 1000};

// Decimal text is the neutral form in which one set of operands reaches all three libraries, each
// of which parses it into its own type before timing starts.
struct Fraction {
    std::string numerator;
    std::string denominator;
};

// The first digit is drawn from 1 to 9, so no leading zero shortens the number and no denominator
// built from it can be zero.
std::string RandomDigits(std::mt19937_64& random, int length) {
    std::string text(1, static_cast<char>('1' + random() % 9));
    for (int i = 1; i < length; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
}

// Reduced fractions whose parts have `digits` digits (before reduction), one in four negative.
std::vector<Fraction> Operands(int digits) {
    // The seed depends on the digit count alone (100 digits give 791900), so the three benchmarks,
    // which each call this for themselves, get identical fractions.
    std::mt19937_64 random(static_cast<std::uint64_t>(digits) * 7919);
    std::vector<Fraction> fractions;
    for (int i = 0; i < kOperandCount; ++i) {
        BigRational value(BigInteger::Parse(RandomDigits(random, digits)), BigInteger::Parse(RandomDigits(random, digits)));
        if (random() % 4 == 0) value = -value;
        value.Simplify();
        fractions.push_back({value.Numerator().ToString(), value.Denominator().ToString()});
    }
    return fractions;
}

void MervaneAdd(benchmark::State& state, int digits) {
    std::vector<BigRational> values;
    for (const Fraction& f : Operands(digits)) {
        values.emplace_back(BigInteger::Parse(f.numerator), BigInteger::Parse(f.denominator));
        values.back().Simplify();  // as the values of a running computation: results of earlier reductions
    }
    int i = 0;
    for (auto _ : state) {
        BigRational sum = BigRational::Add(values[i % kOperandCount], values[(i + 1) % kOperandCount], true);
        // Nothing else reads the sum, so without this the compiler could drop the work being
        // measured.
        benchmark::DoNotOptimize(sum);
        ++i;
    }
}

void GmpAdd(benchmark::State& state, int digits) {
    std::vector<mpq_t> values(kOperandCount);
    const std::vector<Fraction> fractions = Operands(digits);
    for (int k = 0; k < kOperandCount; ++k) {
        mpq_init(values[k]);
        const std::string text = fractions[k].numerator + "/" + fractions[k].denominator;
        mpq_set_str(values[k], text.c_str(), 10);
        // GMP's arithmetic requires operands in canonical form, and mpq_set_str does not reduce
        // what it parses.
        mpq_canonicalize(values[k]);
    }
    mpq_t sum;
    // One result is initialised outside the loop and overwritten by each addition, whereas the
    // Mervane and Boost loops construct and destroy a sum every iteration.
    mpq_init(sum);
    int i = 0;
    for (auto _ : state) {
        mpq_add(sum, values[i % kOperandCount], values[(i + 1) % kOperandCount]);
        benchmark::ClobberMemory();
        ++i;
    }
    mpq_clear(sum);
    for (auto& value : values) mpq_clear(value);
}

void BoostAdd(benchmark::State& state, int digits) {
    std::vector<BoostRational> values;
    for (const Fraction& f : Operands(digits))
        values.emplace_back(boost::multiprecision::cpp_int(f.numerator), boost::multiprecision::cpp_int(f.denominator));
    int i = 0;
    for (auto _ : state) {
        // Naming the result type makes Boost carry out the addition here; auto could hold an
        // unevaluated expression instead.
        BoostRational sum = values[i % kOperandCount] + values[(i + 1) % kOperandCount];
        benchmark::DoNotOptimize(sum);
        ++i;
    }
}

// Console output plus a closing table of the times relative to GMP.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Keyed by the full benchmark name, which Finalize rebuilds to find the time; a later run
        // with the same name replaces the earlier one.
        for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nrational add + reduce, ns per operation (ratio to GMP; goal for Mervane <= 4x)\n");
        std::printf("%8s %14s %14s %14s %12s %12s\n", "digits", "Mervane", "GMP mpq", "Boost", "Mervane/GMP",
                    "Boost/GMP");
        for (int digits : kSizes) {
            const std::string suffix = "/" + std::to_string(digits);
            // Looking up a name that never ran inserts 0, so a size left out by a command-line
            // filter shows up as a zero GMP time.
            const double gmp = times_["RationalAdd/GMP" + suffix];
            const double mervane = times_["RationalAdd/Mervane" + suffix];
            const double boost = times_["RationalAdd/Boost" + suffix];
            // Without a GMP time there is nothing to divide by, so the row is left out.
            if (gmp <= 0) continue;
            std::printf("%8d %14.1f %14.1f %14.1f %11.2fx %11.2fx\n", digits, mervane, gmp, boost, mervane / gmp,
                        boost / gmp);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    for (int digits : kSizes) {
        // The names must match those Finalize looks up, such as RationalAdd/GMP/100, or the table
        // loses its rows.
        const std::string suffix = "/" + std::to_string(digits);
        benchmark::RegisterBenchmark(("RationalAdd/Mervane" + suffix).c_str(), MervaneAdd, digits);
        benchmark::RegisterBenchmark(("RationalAdd/GMP" + suffix).c_str(), GmpAdd, digits);
        benchmark::RegisterBenchmark(("RationalAdd/Boost" + suffix).c_str(), BoostAdd, digits);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
