/*
 * Checks what four exception types carry once built: message, parameter or function names,
 * offending values and inner error. The tests construct the exceptions directly, without throwing
 * them, and read them back through their accessors, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <stdexcept>
#include <string>

#include "numerics/ArgumentDifferentException.h"
#include "numerics/ArgumentDoubleException.h"
#include "numerics/FunctionException.h"
#include "numerics/VariableNullException.h"

namespace {

using namespace Mervane::Numerics;

TEST(ArgumentDifferentException, NamesBothParametersAndKeepsTheValues) {
    const ArgumentDifferentException error("differ", "vector1", "vector2", std::any(2), std::any(3));
    EXPECT_STREQ(error.what(), "differ");
    EXPECT_EQ(error.ParamName(), "vector1 / vector2");
    EXPECT_EQ(error.Parameter1(), "vector1");
    EXPECT_EQ(error.Parameter2(), "vector2");
    EXPECT_EQ(std::any_cast<int>(error.Value1()), 2);
    EXPECT_EQ(std::any_cast<int>(error.Value2()), 3);
    // Handlers that catch the base type must see the same joined name, so it is read again through
    // a base reference.
    const Base::ArgumentException& asArgument = error;
    EXPECT_EQ(asArgument.ParamName(), "vector1 / vector2");
}

TEST(ArgumentDifferentException, MessageOnlyFormsHaveNoParameters) {
    const ArgumentDifferentException plain("m", std::make_exception_ptr(std::runtime_error("inner")));
    EXPECT_TRUE(plain.ParamName().empty());
    EXPECT_TRUE(plain.InnerException());
    EXPECT_FALSE(plain.Value1().has_value());
}

TEST(ArgumentDoubleException, CarriesMessageAndInnerError) {
    const ArgumentDoubleException error("dup", std::make_exception_ptr(std::runtime_error("inner")));
    EXPECT_STREQ(error.what(), "dup");
    EXPECT_TRUE(error.InnerException());
    // Without arguments there is still a message; its wording is left open.
    EXPECT_STRNE(ArgumentDoubleException().what(), "");
}

TEST(FunctionException, NamesTheFunction) {
    const FunctionException error("sin", "bad");
    EXPECT_EQ(error.Function(), "sin");
    EXPECT_STREQ(error.what(), "bad");
    EXPECT_TRUE(FunctionException("bad").Function().empty());
}

TEST(VariableNullException, TextFormStartsWithTheVariable) {
    const VariableNullException error("x", "Die Variable x existiert nicht.",
                                      std::make_exception_ptr(Base::KeyNotFoundException("lookup")));
    std::ostringstream out;
    out << error;
    const std::string text = out.str();
    // The first output line is compared exactly, while the message and the inner error's text may
    // stand anywhere in the output.
    EXPECT_EQ(text.substr(0, text.find('\n')), "Variable: x");
    EXPECT_NE(text.find("Die Variable x existiert nicht."), std::string::npos);
    EXPECT_NE(text.find("lookup"), std::string::npos);
    // A name alone leaves the message empty; no default text is put in.
    EXPECT_STREQ(VariableNullException("y").what(), "");
    EXPECT_EQ(VariableNullException("y").Name(), "y");
}

}  // namespace
