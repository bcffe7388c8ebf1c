#pragma once
// Equality by named predicates, and membership in a number domain.
#include <concepts>

#include "numerics/DomainSet.h"

namespace Mervane::Numerics {

template <class T, class Other = T>
concept IMathEqualComparison = requires(const T& value, const Other& other, DomainSet domain) {
    { value.IsEqual(other) } -> std::convertible_to<bool>;
    { value.IsNotEqual(other) } -> std::convertible_to<bool>;
    { value.IsInDomain(domain) } -> std::convertible_to<bool>;
};

}  // namespace Mervane::Numerics
