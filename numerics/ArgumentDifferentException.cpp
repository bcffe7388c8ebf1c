/*
 * An argument error about two parameters that conflict with each other, carrying their names and,
 * optionally, their values. The constructors without names leave those fields at their defaults.
 */
#include "numerics/ArgumentDifferentException.h"

#include <utility>

namespace Mervane::Numerics {

ArgumentDifferentException::ArgumentDifferentException()
    : ArgumentDifferentException("Value does not fall within the expected range.") {}

ArgumentDifferentException::ArgumentDifferentException(const std::string& message) : ArgumentException(message) {}

ArgumentDifferentException::ArgumentDifferentException(const std::string& message, std::exception_ptr innerException)
    : ArgumentException(message, {}, std::move(innerException)) {}

// The base is built before the members, so both names are still whole when joined; "a" and "b"
// give "a / b". Only then are they moved.
ArgumentDifferentException::ArgumentDifferentException(const std::string& message, std::string parameter1,
                                                       std::string parameter2)
    : ArgumentException(message, parameter1 + " / " + parameter2),
      parameter1_(std::move(parameter1)),
      parameter2_(std::move(parameter2)) {}

ArgumentDifferentException::ArgumentDifferentException(const std::string& message, std::string parameter1,
                                                       std::string parameter2, std::any value1, std::any value2)
    : ArgumentDifferentException(message, std::move(parameter1), std::move(parameter2)) {
    // Assigned in the body because a delegating constructor cannot initialize members itself.
    value1_ = std::move(value1);
    value2_ = std::move(value2);
}

}  // namespace Mervane::Numerics
