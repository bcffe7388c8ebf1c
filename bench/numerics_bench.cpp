// BigInteger side by side with GMP and Boost.Multiprecision cpp_int on the same seeded operands:
// multiplication, division, decimal text both ways, greatest common divisor, a factorial and a
// power, rational addition with reduction to lowest terms (against mpq_add and cpp_rational), plus
// heap allocations per operation (counted by the replaced global operator new; GMP
// allocates through malloc and is not counted). After the run it prints every time as a ratio to
// GMP beside the goal. Cases and repetitions run randomly interleaved; with --benchmark_repetitions
// the ratios are those of the medians. Boost stops at sizes where its quadratic algorithms take
// minutes.
#include <gmp.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <boost/integer/common_factor.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "numerics/BigInteger.h"
#include "numerics/BigRational.h"

namespace {

// Raised by each call to Acquire and never reset, so readers such as Measure take the difference
// of two readings. It is a plain integer without synchronisation, which suits benchmarks that run
// on one thread.
std::size_t allocationCount = 0;

}  // namespace

namespace {

// Out of line, so that the compiler does not pair malloc and free across the replaced operators.
[[gnu::noinline]] void* Acquire(std::size_t size) {
    ++allocationCount;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte. A successful operator new must return a non-null pointer; real exhaustion is reported
    // as bad_alloc.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// Blocks come from malloc in Acquire and must go back through free. A null pointer is fine, as
// free ignores it.
[[gnu::noinline]] void Release(void* block) noexcept { std::free(block); }

}  // namespace

// Replacement operators must stand in the global namespace, which is why the unnamed namespace is
// closed before them and reopened after. All forms here, array and sized ones included, lead to
// the same Acquire and Release pair, so a block can be released by whichever delete the compiler
// picks. Over-aligned forms are not replaced and so are not counted.
void* operator new(std::size_t size) { return Acquire(size); }
void* operator new[](std::size_t size) { return Acquire(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace {

using Mervane::Numerics::BigInteger;
using Mervane::Numerics::BigRational;
using BoostInt = boost::multiprecision::cpp_int;
using BoostRational = boost::multiprecision::cpp_rational;

// Measure cycles its index through this many operands, so every operand list handed to a benchmark
// must have at least this length.
constexpr int kOperandCount = 8;

// Boost's quadratic radix conversion and division take minutes beyond this size: its operands and
// cases stop here.
constexpr std::size_t kBoostDigits = 1'000'000;

// The same operands in the three libraries.
class Operand {
public:
    // Parses one decimal string three times, so the libraries start from equal values. Past
    // kBoostDigits the Boost value is just 0, so a Boost case must not be registered for such an
    // operand; Libraries enforces the same limit.
    explicit Operand(const std::string& digits)
        : text(digits), ours(BigInteger::Parse(digits)), boost(digits.size() <= kBoostDigits ? digits : "0") {
        mpz_init_set_str(gmp, digits.c_str(), 10);
    }
    // Copies by parsing the text again, because a plain copy of mpz_t would share its storage and
    // both destructors would clear it. Declaring this constructor also suppresses the implicit
    // move, so a growing vector of operands parses its elements anew.
    Operand(const Operand& other) : Operand(other.text) {}
    Operand& operator=(const Operand&) = delete;
    ~Operand() { mpz_clear(gmp); }

    // Source for copying, and the input of the parse benchmarks.
    std::string text;
    BigInteger ours;
    // Zero when the text is longer than kBoostDigits.
    BoostInt boost;
    // Owned by this object: initialised in the constructor body and cleared in the destructor.
    mpz_t gmp;
};

// The size is mixed into the seed, so different sizes do not start from the same random sequence:
// size 100 with seeds 1 and 2 gives generators seeded with 101 and 102.
std::vector<Operand> RandomOperands(std::size_t digits, std::uint64_t seed) {
    std::mt19937_64 random(seed ^ digits);
    std::vector<Operand> operands;
    for (int i = 0; i < kOperandCount; ++i) {
        std::string text(digits, '0');
        for (char& c : text) c = static_cast<char>('0' + random() % 10);
        // A first digit from 1 to 9 keeps the number at exactly `digits` digits. It also matters
        // to Boost, which reads a string with a leading zero as octal. The text must not be empty,
        // so `digits` has to be at least 1.
        text[0] = static_cast<char>('1' + random() % 9);
        operands.emplace_back(text);
    }
    return operands;
}

// The operands of one size and seed, built on first use (outside the timed loop) and kept.
const std::vector<Operand>& SharedOperands(std::size_t digits, std::uint64_t seed) {
    // Entries of a std::map stay in place when others are added, so a benchmark can hold a
    // reference to its first list while fetching the second. The static map keeps them until the
    // program ends, at the cost of memory for every size used.
    static std::map<std::pair<std::size_t, std::uint64_t>, std::vector<Operand>> cache;
    auto found = cache.find({digits, seed});
    // The returned vector is moved into the map as a whole, so its operands are not parsed again
    // on the way in.
    if (found == cache.end()) found = cache.emplace(std::pair{digits, seed}, RandomOperands(digits, seed)).first;
    return found->second;
}

// The values index kLibraryNames, so both must keep the same order.
enum class Library { Ours, Gmp, Boost };
// These names end every case name and are the keys that RatioReporter::Finalize looks up; a name
// changed here alone would leave its column at zero.
const char* const kLibraryNames[] = {"ours", "gmp", "boost"};

// The libraries of a case whose Boost run is feasible up to `boostDigits` digits.
std::vector<Library> Libraries(std::size_t digits, std::size_t boostDigits = kBoostDigits) {
    if (digits > boostDigits) return {Library::Ours, Library::Gmp};
    return {Library::Ours, Library::Gmp, Library::Boost};
}

// Runs `body(i)` over the operands, reporting the allocations per operation for our library.
template <class Body>
void Measure(benchmark::State& state, Library library, Body body) {
    std::size_t i = 0, operations = 0;
    const std::size_t before = allocationCount;
    for (auto _ : state) {
        body(i);
        // Wraps from 7 back to 0, so the time is an average over the eight operands rather than
        // that of one value.
        i = (i + 1) % kOperandCount;
        ++operations;
    }
    // Only our cases carry this counter. RatioReporter relies on that, as it files the count under
    // the case without the library name, where another library's figure would overwrite ours.
    if (library == Library::Ours)
        state.counters["allocs/op"] = static_cast<double>(allocationCount - before) / static_cast<double>(operations);
}

void RegisterMultiply(std::size_t digits) {
    for (const Library library : Libraries(digits)) {
        const std::string name = "multiply/" + std::to_string(digits) + "/" + kLibraryNames[int(library)];
        // The lambda runs long after this function has returned, when the benchmarks are started,
        // so it captures the size and the library by value.
        benchmark::RegisterBenchmark(name.c_str(), [digits, library](benchmark::State& state) {
            const auto& a = SharedOperands(digits, 1);
            const auto& b = SharedOperands(digits, 2);
            mpz_t product;
            // One GMP result serves all iterations: once grown it keeps its storage, so later
            // products need no new result block. Ours and Boost create and destroy a result each
            // time.
            mpz_init(product);
            Measure(state, library, [&](std::size_t i) {
                switch (library) {
                    case Library::Ours: benchmark::DoNotOptimize(a[i].ours * b[i].ours); break;
                    case Library::Gmp: mpz_mul(product, a[i].gmp, b[i].gmp); break;
                    // Boost's operators return an unevaluated expression; converting it to
                    // BoostInt makes the multiplication happen.
                    case Library::Boost: benchmark::DoNotOptimize(BoostInt(a[i].boost * b[i].boost)); break;
                }
            });
            mpz_clear(product);
        });
    }
}

void RegisterDivide(std::size_t digits) {
    // The dividend has twice the digits of the divisor, and it decides whether Boost can run. At
    // 100,000 digits the dividend has 200,000 and Boost is included; at 1,000,000 it has 2,000,000
    // and Boost is left out.
    for (const Library library : Libraries(2 * digits)) {
        const std::string name = "divide/" + std::to_string(digits) + "/" + kLibraryNames[int(library)];
        benchmark::RegisterBenchmark(name.c_str(), [digits, library](benchmark::State& state) {
            // A dividend of 2n digits over a divisor of n digits gives a quotient of n or n + 1
            // digits, so the division has real work to do at every size. The divisor is never
            // zero, since its first digit is not.
            const auto& a = SharedOperands(2 * digits, 3);
            const auto& b = SharedOperands(digits, 4);
            mpz_t quotient;
            mpz_init(quotient);
            Measure(state, library, [&](std::size_t i) {
                switch (library) {
                    case Library::Ours: benchmark::DoNotOptimize(a[i].ours / b[i].ours); break;
                    case Library::Gmp: mpz_tdiv_q(quotient, a[i].gmp, b[i].gmp); break;
                    case Library::Boost: benchmark::DoNotOptimize(BoostInt(a[i].boost / b[i].boost)); break;
                }
            });
            mpz_clear(quotient);
        });
    }
}

// Registers two cases per library, writing and reading decimal text, both on the operands of seed
// 5, so the cached list is shared between them.
void RegisterText(std::size_t digits) {
    for (const Library library : Libraries(digits)) {
        const std::string suffix = "/" + std::to_string(digits) + "/" + kLibraryNames[int(library)];
        benchmark::RegisterBenchmark(("to-text" + suffix).c_str(), [digits, library](benchmark::State& state) {
            const auto& a = SharedOperands(digits, 5);
            // GMP needs room for the digits, a possible minus sign and the terminating zero: 1002
            // characters for 1000 digits. Given a buffer it allocates no string, whereas ours and
            // Boost return a new one each time.
            std::vector<char> buffer(digits + 2);
            Measure(state, library, [&](std::size_t i) {
                switch (library) {
                    case Library::Ours: benchmark::DoNotOptimize(a[i].ours.ToString()); break;
                    case Library::Gmp: benchmark::DoNotOptimize(mpz_get_str(buffer.data(), 10, a[i].gmp)); break;
                    case Library::Boost: benchmark::DoNotOptimize(a[i].boost.str()); break;
                }
            });
        });
        benchmark::RegisterBenchmark(("parse" + suffix).c_str(), [digits, library](benchmark::State& state) {
            const auto& a = SharedOperands(digits, 5);
            mpz_t parsed;
            mpz_init(parsed);
            Measure(state, library, [&](std::size_t i) {
                switch (library) {
                    case Library::Ours: benchmark::DoNotOptimize(BigInteger::Parse(a[i].text)); break;
                    // Overwrites the same variable each time, so its storage is reused, while ours
                    // and Boost construct a new number per call.
                    case Library::Gmp: mpz_set_str(parsed, a[i].text.c_str(), 10); break;
                    case Library::Boost: benchmark::DoNotOptimize(BoostInt(a[i].text)); break;
                }
            });
            mpz_clear(parsed);
        });
    }
}

void RegisterGcd(std::size_t digits) {
    // Boost stops earlier here than elsewhere: the limit of 10,000 digits replaces the default, so
    // the cases of 100,000 and 1,000,000 digits compare only ours with GMP.
    for (const Library library : Libraries(digits, 10'000)) {
        const std::string name = "gcd/" + std::to_string(digits) + "/" + kLibraryNames[int(library)];
        benchmark::RegisterBenchmark(name.c_str(), [digits, library](benchmark::State& state) {
            const auto& a = SharedOperands(digits, 6);
            const auto& b = SharedOperands(digits, 7);
            mpz_t g;
            mpz_init(g);
            Measure(state, library, [&](std::size_t i) {
                switch (library) {
                    case Library::Ours:
                        benchmark::DoNotOptimize(BigInteger::GreatestCommonDivisor(a[i].ours, b[i].ours));
                        break;
                    case Library::Gmp: mpz_gcd(g, a[i].gmp, b[i].gmp); break;
                    case Library::Boost:
                        benchmark::DoNotOptimize(BoostInt(boost::multiprecision::gcd(a[i].boost, b[i].boost)));
                        break;
                }
            });
            mpz_clear(g);
        });
    }
}

// The input is fixed, so the bodies ignore the operand index and no shared operands are needed.
// Neither case has an entry in kGoals, so the table shows a dash for their goal.
void RegisterFactorialAndPower() {
    for (const Library library : {Library::Ours, Library::Gmp, Library::Boost}) {
        benchmark::RegisterBenchmark((std::string("factorial/1000/") + kLibraryNames[int(library)]).c_str(),
                                     [library](benchmark::State& state) {
                                         mpz_t f;
                                         mpz_init(f);
                                         Measure(state, library, [&](std::size_t) {
                                             switch (library) {
                                                 case Library::Ours:
                                                     benchmark::DoNotOptimize(BigInteger::Factorial(1000));
                                                     break;
                                                 case Library::Gmp: mpz_fac_ui(f, 1000); break;
                                                 case Library::Boost: {
                                                     BoostInt product = 1;
                                                     // Boost's factorial is built by a plain loop of 999
                                                     // multiplications, while ours and GMP each call
                                                     // their own factorial function.
                                                     for (unsigned k = 2; k <= 1000; ++k) product *= k;
                                                     benchmark::DoNotOptimize(product);
                                                     break;
                                                 }
                                             }
                                         });
                                         mpz_clear(f);
                                     });
        benchmark::RegisterBenchmark((std::string("power/2^10000/") + kLibraryNames[int(library)]).c_str(),
                                     [library](benchmark::State& state) {
                                         mpz_t p;
                                         mpz_init(p);
                                         Measure(state, library, [&](std::size_t) {
                                             switch (library) {
                                                 case Library::Ours:
                                                     benchmark::DoNotOptimize(BigInteger::Pow(2, 10000));
                                                     break;
                                                 case Library::Gmp: mpz_ui_pow_ui(p, 2, 10000); break;
                                                 case Library::Boost:
                                                     // The outer BoostInt forces the value to be
                                                     // computed, as in the multiplication case.
                                                     benchmark::DoNotOptimize(BoostInt(pow(BoostInt(2), 10000)));
                                                     break;
                                             }
                                         });
                                         mpz_clear(p);
                                     });
    }
}

// The running products of an idle economy: one value multiplied in place by small factors.
void RegisterInPlaceProducts() {
    for (const Library library : {Library::Ours, Library::Gmp, Library::Boost}) {
        benchmark::RegisterBenchmark((std::string("factorial-loop/1000/") + kLibraryNames[int(library)]).c_str(),
                                     [library](benchmark::State& state) {
                                         mpz_t acc;
                                         mpz_init(acc);
                                         Measure(state, library, [&](std::size_t) {
                                             switch (library) {
                                                 case Library::Ours: {
                                                     BigInteger product(1);
                                                     for (int k = 2; k <= 1000; ++k) product *= k;
                                                     benchmark::DoNotOptimize(product);
                                                     break;
                                                 }
                                                 case Library::Gmp:
                                                     // Resets the value to 1 but keeps the storage from
                                                     // the previous round, so GMP's number grows only in
                                                     // the first one. Leaving out the reset would carry
                                                     // the last result into the next round.
                                                     mpz_set_ui(acc, 1);
                                                     for (unsigned long k = 2; k <= 1000; ++k) mpz_mul_ui(acc, acc, k);
                                                     break;
                                                 case Library::Boost: {
                                                     BoostInt product = 1;
                                                     for (unsigned k = 2; k <= 1000; ++k) product *= k;
                                                     benchmark::DoNotOptimize(product);
                                                     break;
                                                 }
                                             }
                                         });
                                         mpz_clear(acc);
                                     });
        benchmark::RegisterBenchmark((std::string("doubling-loop/2^10000/") + kLibraryNames[int(library)]).c_str(),
                                     [library](benchmark::State& state) {
                                         mpz_t acc;
                                         mpz_init(acc);
                                         Measure(state, library, [&](std::size_t) {
                                             switch (library) {
                                                 case Library::Ours: {
                                                     BigInteger power(1);
                                                     // Starting from 1, the 10,000 doublings end at
                                                     // 2^10000, a number of 3011 decimal digits.
                                                     for (int k = 0; k < 10000; ++k) power *= 2;
                                                     benchmark::DoNotOptimize(power);
                                                     break;
                                                 }
                                                 case Library::Gmp:
                                                     // As in the factorial loop, the accumulator starts
                                                     // again at 1 without giving up its storage.
                                                     mpz_set_ui(acc, 1);
                                                     for (int k = 0; k < 10000; ++k) mpz_mul_ui(acc, acc, 2);
                                                     break;
                                                 case Library::Boost: {
                                                     BoostInt power = 1;
                                                     for (int k = 0; k < 10000; ++k) power *= 2;
                                                     benchmark::DoNotOptimize(power);
                                                     break;
                                                 }
                                             }
                                         });
                                         mpz_clear(acc);
                                     });
    }
}

// Reduced fractions whose parts have `digits` digits before reduction, one in four negative, as the
// values of a running computation are: results of earlier reductions.
std::vector<BigRational> RandomFractions(std::size_t digits, std::uint64_t seed) {
    const std::vector<Operand> numerators = RandomOperands(digits, seed),
                               denominators = RandomOperands(digits, seed + 1);
    std::vector<BigRational> fractions;
    for (int i = 0; i < kOperandCount; ++i) {
        BigRational value(numerators[i].ours, denominators[i].ours);
        // Picks indices 3 and 7 of the eight.
        if (i % 4 == 3) value = -value;
        value.Simplify();
        fractions.push_back(value);
    }
    return fractions;
}

void RegisterRationalAdd(std::size_t digits) {
    // Static, so the lambdas can use it without capturing it and it is still there when they run.
    // The fractions are built at registration, before any benchmark starts, even if a filter later
    // leaves these cases out.
    static std::map<std::size_t, std::vector<BigRational>> values;
    values.emplace(digits, RandomFractions(digits, 8));
    for (const Library library : {Library::Ours, Library::Gmp, Library::Boost}) {
        const std::string name = "rational-add/" + std::to_string(digits) + "/" + kLibraryNames[int(library)];
        benchmark::RegisterBenchmark(name.c_str(), [digits, library](benchmark::State& state) {
            const auto& ours = values.at(digits);
            std::vector<mpq_t> gmp(kOperandCount);
            std::vector<BoostRational> boost;
            for (int k = 0; k < kOperandCount; ++k) {
                // GMP and Boost get their fractions from the decimal text of ours, so all three
                // add the same values. All this conversion happens before Measure and is not
                // timed.
                const std::string numerator = ours[k].Numerator().ToString(),
                                  denominator = ours[k].Denominator().ToString();
                mpq_init(gmp[k]);
                mpq_set_str(gmp[k], (numerator + "/" + denominator).c_str(), 10);
                // mpq_set_str does not reduce the fraction, and GMP's rational arithmetic expects
                // operands in canonical form.
                mpq_canonicalize(gmp[k]);
                boost.emplace_back(BoostInt(numerator), BoostInt(denominator));
            }
            mpq_t sum;
            mpq_init(sum);
            Measure(state, library, [&](std::size_t i) {
                // Each fraction is added to its neighbour, the last to the first. With negatives
                // at 3 and 7, the pairs 2+3, 3+4, 6+7 and 7+0 have opposite signs, so half of the
                // sums are really subtractions.
                const std::size_t j = (i + 1) % kOperandCount;
                switch (library) {
                    case Library::Ours: benchmark::DoNotOptimize(BigRational::Add(ours[i], ours[j], true)); break;
                    case Library::Gmp: mpq_add(sum, gmp[i], gmp[j]); break;
                    case Library::Boost: benchmark::DoNotOptimize(BoostRational(boost[i] + boost[j])); break;
                }
            });
            mpq_clear(sum);
            // Every element was initialised in the loop above, and the vector does not clear GMP
            // values itself.
            for (auto& value : gmp) mpq_clear(value);
        });
    }
}

// Arithmetic on values of one and two 32-bit words stays off the heap.
void RegisterSmallValues() {
    benchmark::RegisterBenchmark("small-values/add-multiply-divide/ours", [](benchmark::State& state) {
        // The first value fills 63 bits, the second 27. Their product needs 90 bits, which is
        // three 32-bit words, before the division brings the result back to 63 bits. The
        // intermediate is thus wider than either operand.
        const BigInteger a(0x7FFFFFFFFFFFFFFFll), b(-123456789);
        Measure(state, Library::Ours, [&](std::size_t) {
            BigInteger x = a * b;
            x += a;
            x = x / b;
            benchmark::DoNotOptimize(x);
        });
    });
}

// The library goals, as ratios to GMP.
const std::map<std::string, double> kGoals = {
    {"multiply/100", 2},
    {"multiply/1000", 2},
    {"multiply/10000", 2},
    {"multiply/100000", 2.5},
    {"multiply/1000000", 2.5},
    {"factorial-loop/1000", 1.5},
    {"doubling-loop/2^10000", 1.5},
    {"divide/100", 3},
    {"divide/1000", 4},
    {"divide/10000", 5},
    {"divide/100000", 2.5},
    {"divide/1000000", 2.5},
    {"multiply/10000000", 2.5},
    {"to-text/1000", 3},
    {"to-text/10000", 3},
    {"to-text/100000", 2.5},
    {"to-text/1000000", 2.5},
    {"parse/1000", 2},
    {"parse/10000", 3},
    {"parse/100000", 2.5},
    {"parse/1000000", 2.5},
    {"gcd/100", 3},
    {"gcd/1000", 3},
    {"gcd/10000", 4},
    {"gcd/100000", 3},
    {"gcd/1000000", 3},
    {"rational-add/100", 4},
    {"rational-add/1000", 4},
};

// Prints the console report, then each case's times as ratios to GMP.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Stores what Finalize needs while the console output goes on as usual. It may be called many
    // times, in any order of cases, so everything is filed by name.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions only the median counts; a single run stands for itself.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Drops the other aggregates, such as mean and standard deviation, which would
            // otherwise be stored as if they were times.
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            // run_name carries no aggregate suffix, so a median gets the same name as the runs it
            // was computed from.
            const std::string name = run.run_name.str();
            // Only the last slash separates the library, as case names contain slashes themselves:
            // "doubling-loop/2^10000/ours" splits into "doubling-loop/2^10000" and "ours".
            const std::size_t slash = name.rfind('/');
            const std::string library = name.substr(slash + 1);
            auto& entry = times_[name.substr(0, slash)];
            // A plain run is stored until a median arrives; the median then replaces it and,
            // through medians_, blocks later plain runs of the same name. The adjusted time is per
            // iteration in the benchmark's unit, which is nanoseconds here because no case sets
            // another.
            if (median || !medians_.contains(name)) entry[library] = run.GetAdjustedRealTime();
            if (median) medians_.insert(name);
            const auto allocations = run.counters.find("allocs/op");
            if (allocations != run.counters.end()) allocations_[name.substr(0, slash)] = allocations->second;
        }
    }

    // Called once all runs are reported, so the table is complete and comes after the normal
    // output.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %12s %12s %12s %9s %9s %6s %10s\n", "case", "ours", "gmp", "boost", "ours/gmp",
                    "boost/gmp", "goal", "allocs/op");
        for (const auto& [name, times] : times_) {
            // A library that did not run yields 0, as Boost does for the multiplication of
            // 10,000,000 digits. A zero in the table therefore means no measurement.
            const auto get = [&byLibrary = times](const char* library) {
                const auto found = byLibrary.find(library);
                return found == byLibrary.end() ? 0.0 : found->second;
            };
            const double ours = get("ours"), gmp = get("gmp"), boost = get("boost");
            const auto goal = kGoals.find(name);
            const auto allocations = allocations_.find(name);
            // Ratios are computed only when GMP has a time, which avoids dividing by zero when a
            // filter leaves GMP out. The goal is cut to three characters, so 2.5 turns from
            // "2.500000" into "2.5" and 2 into "2.0"; a goal of 10 or more would lose its decimals
            // and show as "10.".
            std::printf("%-24s %12.0f %12.0f %12.0f %9.2f %9.2f %6s %10.2f\n", name.c_str(), ours, gmp, boost,
                        gmp > 0 ? ours / gmp : 0.0, gmp > 0 ? boost / gmp : 0.0,
                        goal == kGoals.end() ? "-" : (std::to_string(goal->second).substr(0, 3)).c_str(),
                        allocations == allocations_.end() ? 0.0 : allocations->second);
        }
    }

private:
    // Keyed by case without the library, then by library name.
    std::map<std::string, std::map<std::string, double>> times_;
    // Keyed by case alone, since only our runs report allocations.
    std::map<std::string, double> allocations_;
    // Full names, library included, whose stored time is already a median.
    std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    // The sizes here form the keys of kGoals together with the case name; a size without an entry
    // there still runs and is shown with a dash.
    for (const std::size_t digits : {100, 1000, 10000, 100000, 1000000, 10000000}) RegisterMultiply(digits);
    for (const std::size_t digits : {100, 1000, 10000, 100000, 1000000}) RegisterDivide(digits);
    for (const std::size_t digits : {1000, 10000, 100000, 1000000}) RegisterText(digits);
    for (const std::size_t digits : {100, 1000, 10000, 100000, 1000000}) RegisterGcd(digits);
    for (const std::size_t digits : {100, 1000}) RegisterRationalAdd(digits);
    RegisterFactorialAndPower();
    RegisterInPlaceProducts();
    RegisterSmallValues();
    // Cases and their repetitions run in random order, so that a change in machine speed during the run
    // cannot skew a ratio.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::array<char*, 64> arguments{};
    // The added flag needs one more slot, so a command line of 64 or more arguments is passed on
    // unchanged, without the interleaving.
    if (argc < static_cast<int>(arguments.size())) {
        arguments[0] = argv[0];
        arguments[1] = interleave;  // a flag given on the command line overrides it
        // The user's arguments move up by one place: with argc 3, argv[1] and argv[2] land in
        // slots 2 and 3, and argc becomes 4.
        std::copy(argv + 1, argv + argc, arguments.begin() + 2);
        argc += 1;
        // From here on argv points into the local array, which lives until main returns and so
        // outlasts the benchmark run.
        argv = arguments.data();
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // Runs the cases and then calls the reporter's Finalize, which prints the ratio table.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
