// Complex matrix product and inverse at 100 × 100, the determinant of general complex matrices beside
// that of whole-number matrices (exact), and the Josephus survivor of a million elements;
// product and inverse also with Eigen, the peer.
#include <algorithm>
#include <complex>
#include <random>

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include "numerics/JosephusProblem.h"
#include "numerics/Matrix.h"

namespace {

using Mervane::Numerics::Complex;
using Mervane::Numerics::JosephusProblem;
using Mervane::Numerics::Matrix;

// The fixed seed makes the values repeatable, so BM_EigenMatrixProduct and BM_EigenMatrixInverse
// rebuild the operands of our own runs by passing the same seeds: 1 and 2 for the product, 3 for
// the inverse.
Matrix RandomMatrix(int size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> cell(-1.0, 1.0);
    Matrix matrix(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) matrix.SetItem(x, y, Complex(cell(random), cell(random)));
    }
    return matrix;
}

// Whole numbers from −9 to 9, the kind of matrix whose determinant is computed exactly.
Matrix WholeNumberMatrix(int size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> cell(-9, 9);
    Matrix matrix(size, size);
    for (int y = 0; y < size; ++y) {
        // Complex gets a single whole number here, where RandomMatrix passes two fractions, so the
        // two determinant benchmarks differ in the kind of entry.
        for (int x = 0; x < size; ++x) matrix.SetItem(x, y, Complex(cell(random)));
    }
    return matrix;
}

void BM_MatrixProduct(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Matrix a = RandomMatrix(size, 1);
    const Matrix b = RandomMatrix(size, 2);
    // The operands are built before the loop, so only the product and the release of its result
    // are timed. DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_MatrixProduct)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_MatrixInverse(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Matrix a = RandomMatrix(size, 3);
    for (auto _ : state) benchmark::DoNotOptimize(Matrix::Reciprocal(a));
}
BENCHMARK(BM_MatrixInverse)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_MatrixDeterminant(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Matrix a = RandomMatrix(size, 4);
    for (auto _ : state) benchmark::DoNotOptimize(a.Determinant());
}
// Sizes 4, 5 and 100 appear in the whole-number benchmark too, so those rows can be compared
// directly; size 2 is measured only here.
BENCHMARK(BM_MatrixDeterminant)->Arg(2)->Arg(4)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_WholeNumberMatrixDeterminant(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Matrix a = WholeNumberMatrix(size, 5);
    for (auto _ : state) benchmark::DoNotOptimize(a.Determinant());
}
BENCHMARK(BM_WholeNumberMatrixDeterminant)->Arg(4)->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_Josephus(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Only the element count comes from the registration; the second argument stays at 3 for every
    // run.
    for (auto _ : state) benchmark::DoNotOptimize(JosephusProblem::Solve(count, 3));
}
BENCHMARK(BM_Josephus)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The peer: Eigen's product and inverse (partial-pivot LU) of the same complex matrices, each
// checked once to agree with ours to rounding before the timing.

Eigen::MatrixXcd AsEigen(const Matrix& matrix, int size) {
    Eigen::MatrixXcd result(size, size);
    for (int y = 0; y < size; ++y) {
        // Eigen indexes by row and then column, while Matrix takes x (column) first, hence the
        // swapped order. Keeping x and y in the same order would transpose the matrix and make the
        // comparisons fail.
        for (int x = 0; x < size; ++x) result(y, x) = {matrix.Item(x, y).Real(), matrix.Item(x, y).Imaginary()};
    }
    return result;
}

// Whether ours and Eigen's agree to `tolerance` relative to the largest entry.
bool Agree(const Matrix& ours, const Eigen::MatrixXcd& eigen, double tolerance) {
    double largest = 0.0;
    double worst = 0.0;
    for (int y = 0; y < eigen.rows(); ++y) {
        for (int x = 0; x < eigen.cols(); ++x) {
            const std::complex<double> theirs = eigen(y, x);
            const std::complex<double> mine(ours.Item(x, y).Real(), ours.Item(x, y).Imaginary());
            largest = std::max(largest, std::abs(theirs));
            worst = std::max(worst, std::abs(theirs - mine));
        }
    }
    return worst <= tolerance * largest;
}

void BM_EigenMatrixProduct(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Matrix a = RandomMatrix(size, 1);
    const Matrix b = RandomMatrix(size, 2);
    const Eigen::MatrixXcd ea = AsEigen(a, size);
    const Eigen::MatrixXcd eb = AsEigen(b, size);
    // The check runs outside the timed loop. After SkipWithError the function returns at once, so
    // no time is reported for a wrong result.
    if (!Agree(a * b, ea * eb, 1e-12)) {
        state.SkipWithError("the products differ");
        return;
    }
    for (auto _ : state) {
        // Eigen's product is a lazy expression; assigning it to a MatrixXcd forces the
        // multiplication inside the timed loop.
        Eigen::MatrixXcd product = ea * eb;
        benchmark::DoNotOptimize(product.data());
    }
}
BENCHMARK(BM_EigenMatrixProduct)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_EigenMatrixInverse(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const Matrix a = RandomMatrix(size, 3);
    const Eigen::MatrixXcd ea = AsEigen(a, size);
    // The tolerance is wider than the product's 1e-12 because inversion amplifies rounding errors
    // according to the conditioning of the matrix.
    if (!Agree(Matrix::Reciprocal(a), ea.inverse(), 1e-9)) {
        state.SkipWithError("the inverses differ");
        return;
    }
    for (auto _ : state) {
        Eigen::MatrixXcd inverse = ea.inverse();
        benchmark::DoNotOptimize(inverse.data());
    }
}
BENCHMARK(BM_EigenMatrixInverse)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
