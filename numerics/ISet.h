#pragma once
// A set of TElementType values: membership, emptiness and intersection with another TType.
#include <concepts>

namespace Mervane::Numerics {

template <class TType, class TElementType>
concept ISet = requires(const TType& set, const TElementType& element) {
    { set.IsInSet(element) } -> std::convertible_to<bool>;
    { set.IsEmpty() } -> std::convertible_to<bool>;
    { set.Intersect(set) } -> std::convertible_to<TType>;
};

}  // namespace Mervane::Numerics
