#pragma once
// Thrown when a handle to a destroyed (or never set) object is dereferenced.
#include "base/Exceptions.h"

namespace Engine {

class MissingReferenceException : public Base::InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
};

}  // namespace Engine
