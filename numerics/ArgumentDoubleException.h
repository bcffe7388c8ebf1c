/*
 * An exception built on Base::BasicException over std::runtime_error; BigInteger throws it when a
 * text is read with an alphabet that repeats a digit.
 */
#pragma once
// A duplicate where none is allowed.
#include <exception>
#include <stdexcept>
#include <string>

#include "base/Exceptions.h"

namespace Mervane::Numerics {

class ArgumentDoubleException : public Base::BasicException<std::runtime_error> {
public:
    ArgumentDoubleException();
    explicit ArgumentDoubleException(const std::string& message);
    ArgumentDoubleException(const std::string& message, std::exception_ptr innerException);
};

}  // namespace Mervane::Numerics
