/*
 * Tests a comparer that forwards equality and hashing to two functions given at construction,
 * first by direct calls and then inside an unordered_set. CaseInsensitive supplies the comparer
 * for both tests.
 */
#include "numerics/LambdaEqualityComparer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <unordered_set>

namespace {

using Mervane::Numerics::LambdaEqualityComparer;

LambdaEqualityComparer<std::string> CaseInsensitive() {
    auto lower = [](std::string text) {
        // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // Both functions fold case the same way; otherwise equal strings could hash differently.
    return LambdaEqualityComparer<std::string>(
        [lower](const std::string& a, const std::string& b) { return lower(a) == lower(b); },
        [lower](const std::string& s) { return static_cast<int>(std::hash<std::string>{}(lower(s))); });
}

TEST(LambdaEqualityComparer, DelegatesToItsFunctions) {
    const auto comparer = CaseInsensitive();
    EXPECT_TRUE(comparer.Equals("Ab", "aB"));
    EXPECT_FALSE(comparer.Equals("Ab", "b"));
    EXPECT_EQ(comparer.GetHashCode("Ab"), comparer.GetHashCode("AB"));
    EXPECT_EQ(comparer.ToString(), "{LambdaEqualityComparer}");
}

TEST(LambdaEqualityComparer, ServesAsHashAndKeyEqualOfAnUnorderedSet) {
    const auto comparer = CaseInsensitive();
    // One type fills both roles, so the comparer is passed twice.
    std::unordered_set<std::string, LambdaEqualityComparer<std::string>, LambdaEqualityComparer<std::string>> set(
        0, comparer, comparer);
    set.insert({"One", "ONE", "two", "Two", "three"});
    EXPECT_EQ(set.size(), 3u);
}

}  // namespace
