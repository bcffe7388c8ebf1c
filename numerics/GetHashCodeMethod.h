#pragma once
#include <functional>

namespace Mervane::Numerics {

// The hash code of a value.
template <class TType>
using GetHashCodeMethod = std::function<int(const TType& value)>;

}  // namespace Mervane::Numerics
