/*
 * Checks the survivor that JosephusProblem::Solve returns for n people, stride s and start p,
 * against known results and against a direct recursion over a whole grid of arguments. Positions
 * are numbered from 1, and a start of 0 or less is raised by whole strides until it is positive.
 * Further tests cover rejected counts and strides, the overloads that return a list element, and
 * the constants PI and E.
 */
#include "numerics/JosephusProblem.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numerics/Constants.h"

namespace Mervane::Numerics {
namespace {

// The elimination written as its recursion: q is the position removed first, the survivor of
// the remaining circle (counted on from q) keeps its number below q and moves up by one above.
std::int64_t Recursive(std::int64_t n, std::int64_t s, std::int64_t p) {
    if (n == 1) return 1;
    // For n = 3, s = 3, p = 1 this gives q = 3. The circle of two then removes position 1, its
    // survivor 2 lies below q, and the answer is 2. The 64-bit type matters because s + p can
    // exceed the int range.
    const std::int64_t q = (s + p - 2) % n + 1;
    const std::int64_t r = Recursive(n - 1, s, q);
    return r >= q ? r + 1 : r;
}

TEST(JosephusProblem, KnownSurvivors) {
    // Moving the start moves the survivor equally: 7 people with stride 3 leave 4 from start 1, 5
    // from start 2 and 6 from start 3. For stride 2 the answer is 2 · (1000000 − 2^19) + 1 =
    // 951425.
    const struct {
        int count, stride, start, survivor;
    } cases[] = {
        {7, 3, 1, 4},
        {41, 3, 1, 31},
        {1, 5, 1, 1},
        {5, 1, 1, 5},
        {5, 1, 3, 2},
        {7, 3, 0, 6},   // start 0 is raised to 3
        {7, 3, -4, 5},  // −4 is raised by whole strides to 2
        {1000000, 2, 1, 951425},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.stride) + "/" + std::to_string(c.start));
        EXPECT_EQ(JosephusProblem::Solve(c.count, c.stride, c.start), c.survivor);
    }
    EXPECT_EQ(JosephusProblem::Solve(7, 3), 4);
}

TEST(JosephusProblem, AgreesWithTheRecursion) {
    for (int n = 1; n <= 40; ++n) {
        for (int s = 1; s <= 9; ++s) {
            // Starts run from below zero to past the end of the circle, so both the raising and
            // the wrap-around are covered.
            for (int p = -5; p <= n + 3; ++p) {
                std::int64_t start = p;
                while (start <= 0) start += s;
                ASSERT_EQ(JosephusProblem::Solve(n, s, p), Recursive(n, s, start)) << n << " " << s << " " << p;
            }
        }
    }
    EXPECT_EQ(JosephusProblem::Solve(12, INT_MAX, INT_MAX), Recursive(12, INT_MAX, INT_MAX));
    // Raising INT_MIN step by step would take over 400 million rounds, so the start is computed:
    // INT_MIN / 5 is -429496729, and adding 429496730 · 5 gives 2. The LL suffix keeps that
    // product out of int.
    EXPECT_EQ(JosephusProblem::Solve(12, 5, INT_MIN), Recursive(12, 5, INT_MIN + (-(INT_MIN / 5) + 1) * 5LL));
}

TEST(JosephusProblem, CountAndStrideMustBePositive) {
    using Resources::ResourceManager;
    const struct {
        int count, stride;
        // The pair {0, 0} breaks both rules and must name "n", so the count is checked before the
        // stride.
        const char* parameter;
    } cases[] = {{0, 3, "n"}, {-1, 3, "n"}, {0, 0, "n"}, {5, 0, "s"}, {5, -2, "s"}};
    for (const auto& c : cases) {
        try {
            JosephusProblem::Solve(c.count, c.stride);
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), c.parameter);
            EXPECT_EQ(error.Message(),
                      ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", c.parameter, "1"));
        }
    }
}

TEST(JosephusProblem, ListsGiveTheSurvivingElement) {
    const std::vector<std::string> soldiers = {"a", "b", "c", "d", "e", "f", "g"};
    // Survivor 4 is counted from 1, so it is the element at index 3.
    EXPECT_EQ(JosephusProblem::Solve(soldiers, 3), "d");
    EXPECT_EQ(JosephusProblem::Solve(soldiers, 3, 3), "f");
    // A one-element list is answered before the stride is checked, whereas two elements with
    // stride 0 throw.
    EXPECT_EQ(JosephusProblem::Solve(std::vector<int>{42}, 0), 42) << "a single element survives any stride";
    EXPECT_THROW(JosephusProblem::Solve(std::vector<int>{}, 3), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(JosephusProblem::Solve(std::vector<int>{1, 2}, 0), Base::ArgumentOutOfRangeException);
}

TEST(Constants, PiAndE) {
    EXPECT_EQ(Constants::PI, 3.141592653589793);
    EXPECT_EQ(Constants::E, 2.718281828459045);
    static_assert(IConstant<Constants, double>);
}

}  // namespace
}  // namespace Mervane::Numerics
