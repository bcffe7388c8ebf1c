/*
 * Stores a variable's name beside the message and optional inner exception passed to the base, and
 * joins them into one text. The stream operator prints what ToString builds.
 */
#include "numerics/VariableNullException.h"

#include <ostream>
#include <utility>

namespace Mervane::Numerics {

VariableNullException::VariableNullException(std::string name) : VariableNullException(std::move(name), {}) {}

VariableNullException::VariableNullException(std::string name, const std::string& message)
    : BasicException(message), name_(std::move(name)) {}

VariableNullException::VariableNullException(std::string name, const std::string& message,
                                             std::exception_ptr innerException)
    : BasicException(message, {}, std::move(innerException)), name_(std::move(name)) {}

std::string VariableNullException::ToString() const {
    std::string text = "Variable: " + name_ + "\nMervane.Numerics.VariableNullException: " + what();
    if (InnerException()) {
        // An exception_ptr gives no direct access to its object, so it is rethrown and caught
        // here. Only the inner what() is added, and an object not derived from std::exception gets
        // a fixed text.
        try {
            std::rethrow_exception(InnerException());
        } catch (const std::exception& inner) {
            text += std::string(" ---> ") + inner.what();
        } catch (...) {
            text += " ---> unknown error";
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const VariableNullException& exception) {
    return out << exception.ToString();
}

}  // namespace Mervane::Numerics
