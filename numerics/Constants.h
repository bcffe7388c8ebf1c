#pragma once
// The two mathematical constants of the library.
#include <concepts>

namespace Mervane::Numerics {

// A type that supplies π and e as values of T.
template <class C, class T>
concept IConstant = requires {
    { C::PI } -> std::convertible_to<T>;
    { C::E } -> std::convertible_to<T>;
};

struct Constants {
    static constexpr double PI = 3.141592653589793;
    static constexpr double E = 2.718281828459045;
};

static_assert(IConstant<Constants, double>);

}  // namespace Mervane::Numerics
