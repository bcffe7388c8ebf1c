#pragma once
// A variable that is not defined.
#include <exception>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "base/Exceptions.h"

namespace Mervane::Numerics {

class VariableNullException : public Base::BasicException<std::runtime_error> {
public:
    explicit VariableNullException(std::string name);
    VariableNullException(std::string name, const std::string& message);
    VariableNullException(std::string name, const std::string& message, std::exception_ptr innerException);

    const std::string& Name() const noexcept { return name_; }

    // "Variable: NAME", a line break, then the exception's own text (its type, message and inner error).
    std::string ToString() const;

private:
    std::string name_;
};

std::ostream& operator<<(std::ostream& out, const VariableNullException& exception);

}  // namespace Mervane::Numerics
