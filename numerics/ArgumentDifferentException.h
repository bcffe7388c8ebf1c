/*
 * Carries the names of two parameters that conflict and, with the longest constructor, their
 * values, on top of Base::ArgumentException. Handlers read them back through the four accessors.
 */
#pragma once
// Two parameters that disagree, e.g. two operands of different dimension.
#include <any>
#include <exception>
#include <string>

#include "base/Exceptions.h"

namespace Mervane::Numerics {

class ArgumentDifferentException : public Base::ArgumentException {
public:
    ArgumentDifferentException();
    explicit ArgumentDifferentException(const std::string& message);
    ArgumentDifferentException(const std::string& message, std::exception_ptr innerException);
    // The parameter name of the argument error is "parameter1 / parameter2".
    ArgumentDifferentException(const std::string& message, std::string parameter1, std::string parameter2);
    ArgumentDifferentException(const std::string& message, std::string parameter1, std::string parameter2,
                               std::any value1, std::any value2);

    // These return references into the exception object, so copy what must outlive the handler.
    const std::string& Parameter1() const noexcept { return parameter1_; }
    const std::string& Parameter2() const noexcept { return parameter2_; }
    const std::any& Value1() const noexcept { return value1_; }
    const std::any& Value2() const noexcept { return value2_; }

private:
    std::string parameter1_;
    std::string parameter2_;
    // std::any accepts values of unrelated types; a reader must any_cast to exactly the stored
    // type, and an absent value has no type.
    std::any value1_;
    std::any value2_;
};

}  // namespace Mervane::Numerics
