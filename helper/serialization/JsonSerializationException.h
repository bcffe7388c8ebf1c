#pragma once
// Raised when saved JSON cannot be read back: malformed text (with its byte position), an
// unknown or unexpected "$type", or a member of the wrong kind (with its JSON path).
#include "base/Exceptions.h"

namespace Vesk::Helper {

class JsonSerializationException : public Base::FormatException {
public:
    using FormatException::FormatException;
};

}  // namespace Vesk::Helper
