#pragma once
// A shape drawn through a sequence of points of type T.
#include <concepts>
#include <ranges>

namespace Mervane::Numerics {

template <class Shape, class T>
concept IDrawable = requires(const Shape& shape) {
    { shape.Points() } -> std::ranges::input_range;
    requires std::convertible_to<std::ranges::range_value_t<decltype(shape.Points())>, T>;
};

}  // namespace Mervane::Numerics
