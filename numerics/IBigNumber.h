#pragma once
// A number that can take its value from text in place.
#include <concepts>
#include <string_view>

namespace Mervane::Numerics {

template <class T>
concept IBigNumber = requires(T& number, std::string_view text) {
    number.ParseString(text);
    number.ParseMSWord(text);
};

}  // namespace Mervane::Numerics
