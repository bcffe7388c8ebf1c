#pragma once
// The defined values of an enumeration that is read from JSON: every integer from First to Last.
// Specialise beside the enumeration; reading any other integer is an error naming its path.
#include <concepts>

namespace Vesk::Helper {

template <class E>
struct EnumRange;  // static constexpr E First, Last;

template <class E>
concept HasEnumRange = requires {
    { EnumRange<E>::First } -> std::convertible_to<E>;
    { EnumRange<E>::Last } -> std::convertible_to<E>;
};

}  // namespace Vesk::Helper
