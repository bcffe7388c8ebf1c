/*
 * Extends the runtime_error-based library exception with the name of the function concerned, which
 * the constructors set and Function() returns.
 */
#pragma once
// An error in a named function.
#include <exception>
#include <stdexcept>
#include <string>

#include "base/Exceptions.h"

namespace Mervane::Numerics {

class FunctionException : public Base::BasicException<std::runtime_error> {
public:
    FunctionException();
    explicit FunctionException(const std::string& message);
    FunctionException(const std::string& message, std::exception_ptr innerException);
    FunctionException(std::string fx, const std::string& message);
    FunctionException(std::string fx, const std::string& message, std::exception_ptr innerException);

    const std::string& Function() const noexcept { return function_; }

private:
    // Empty when no name was given, so a handler should check it before showing it.
    std::string function_;
};

}  // namespace Mervane::Numerics
