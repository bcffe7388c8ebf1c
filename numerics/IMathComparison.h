#pragma once
// Ordering by named predicates: a type T compares with values of Other.
#include <concepts>

namespace Mervane::Numerics {

template <class T, class Other = T>
concept IMathComparison = requires(const T& value, const Other& other) {
    { value.IsGreater(other) } -> std::convertible_to<bool>;
    { value.IsGreaterEqual(other) } -> std::convertible_to<bool>;
    { value.IsSmaller(other) } -> std::convertible_to<bool>;
    { value.IsSmallerEqual(other) } -> std::convertible_to<bool>;
};

}  // namespace Mervane::Numerics
