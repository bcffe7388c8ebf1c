/*
 * Passes a message and, where given, a nested cause on to BasicException; the default constructor
 * delegates to the message constructor with a fixed text naming the type.
 */
#include "numerics/ArgumentDoubleException.h"

#include <utility>

namespace Mervane::Numerics {

ArgumentDoubleException::ArgumentDoubleException()
    : ArgumentDoubleException("Exception of type 'Mervane.Numerics.ArgumentDoubleException' was thrown.") {}

ArgumentDoubleException::ArgumentDoubleException(const std::string& message) : BasicException(message) {}

ArgumentDoubleException::ArgumentDoubleException(const std::string& message, std::exception_ptr innerException)
    : BasicException(message, {}, std::move(innerException)) {}

}  // namespace Mervane::Numerics
