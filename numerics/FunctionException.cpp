/*
 * Passes the message and any inner exception to the base class and keeps only the function name
 * here.
 */
#include "numerics/FunctionException.h"

#include <utility>

namespace Mervane::Numerics {

FunctionException::FunctionException()
    : FunctionException("Exception of type 'Mervane.Numerics.FunctionException' was thrown.") {}

FunctionException::FunctionException(const std::string& message) : BasicException(message) {}

FunctionException::FunctionException(const std::string& message, std::exception_ptr innerException)
    : BasicException(message, {}, std::move(innerException)) {}

// With two strings the function name comes first; the constructors that take no name leave
// function_ empty.
FunctionException::FunctionException(std::string fx, const std::string& message)
    : BasicException(message), function_(std::move(fx)) {}

FunctionException::FunctionException(std::string fx, const std::string& message, std::exception_ptr innerException)
    : BasicException(message, {}, std::move(innerException)), function_(std::move(fx)) {}

}  // namespace Mervane::Numerics
