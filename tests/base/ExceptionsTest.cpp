/*
 * Checks how the exception types derive from the standard ones and that message, parameter name
 * and inner exception survive a throw and a catch.
 */
#include "base/Exceptions.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

// Handlers written for a standard or a base type depend on these relations. They are checked while
// compiling, so a broken one stops the build and not the test run. The negated line keeps a
// handler for ArgumentException from also catching format errors.
TEST(Exceptions, FamilyFitsTheStandardHierarchy) {
    static_assert(std::is_base_of_v<Base::ArgumentException, Base::ArgumentNullException>);
    static_assert(std::is_base_of_v<Base::ArgumentException, Base::ArgumentOutOfRangeException>);
    static_assert(std::is_base_of_v<std::invalid_argument, Base::ArgumentException>);
    static_assert(std::is_base_of_v<std::invalid_argument, Base::FormatException>);
    static_assert(std::is_base_of_v<std::runtime_error, Base::ArithmeticException>);
    static_assert(std::is_base_of_v<std::out_of_range, Base::IndexOutOfRangeException>);
    static_assert(std::is_base_of_v<std::out_of_range, Base::KeyNotFoundException>);
    static_assert(std::is_base_of_v<std::logic_error, Base::InvalidOperationException>);
    static_assert(!std::is_base_of_v<Base::ArgumentException, Base::FormatException>);
}

TEST(Exceptions, CaughtAsStdExceptionWithMessage) {
    try {
        throw Base::ArgumentOutOfRangeException("Index was out of range.", "index");
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Index was out of range.");
    }
}

TEST(Exceptions, ParamNameAndInnerException) {
    try {
        try {
            throw Base::ArithmeticException("inner");
        } catch (...) {
            // std::current_exception only yields the inner exception while its handler is running,
            // so the outer one is built inside the catch block.
            throw Base::InvalidOperationException("outer", "value", std::current_exception());
        }
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "outer");
        EXPECT_EQ(e.ParamName(), "value");
        ASSERT_TRUE(e.InnerException());
        EXPECT_THROW(std::rethrow_exception(e.InnerException()), Base::ArithmeticException);
    }
    // With a message alone, the parameter name is empty and the inner exception is null.
    const Base::KeyNotFoundException plain("missing");
    EXPECT_EQ(plain.ParamName(), "");
    EXPECT_FALSE(plain.InnerException());
}

}  // namespace
