#pragma once
#include <functional>

namespace Mervane::Numerics {

// Decides whether two values are equal.
template <class TType>
using ComparerMethod = std::function<bool(const TType& value1, const TType& value2)>;

}  // namespace Mervane::Numerics
