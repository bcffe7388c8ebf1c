#pragma once
// Readable names of C++ types and enumerators, taken from the compiler's function signature
// text, for scene-file messages and enumerations written by name.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/UnqualifiedName.h"

namespace Engine {

namespace Detail {

// The text after "T = " / "V = " in the signature, up to its end.
constexpr std::string_view SignatureArgument(std::string_view signature) {
    const std::size_t start = signature.find(" = ") + 3;
    const std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

template <class T>
constexpr std::string_view TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <auto V>
constexpr std::string_view EnumeratorSignature() {
    return __PRETTY_FUNCTION__;
}

// The enumerator's name, or empty when V has none (the signature then shows a cast).
template <auto V>
constexpr std::string_view EnumeratorName() {
    const std::string_view value = SignatureArgument(EnumeratorSignature<V>());
    return value.empty() || value.front() == '(' ? std::string_view{} : UnqualifiedName(value);
}

}  // namespace Detail

// T's name without namespaces, e.g. "Sprite" or "Ref<GameObject>".
template <class T>
constexpr std::string_view TypeName() {
    return UnqualifiedName(Detail::SignatureArgument(Detail::TypeSignature<T>()));
}

struct EnumeratorEntry {
    long long value;
    std::string_view name;
};

// The named enumerators of E with values 0..MaxEnumeratorValue, in value order.
inline constexpr int MaxEnumeratorValue = 63;

template <class E>
requires std::is_enum_v<E>
constexpr auto Enumerators() {
    constexpr auto all = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<std::string_view, sizeof...(I)>{Detail::EnumeratorName<static_cast<E>(I)>()...};
    }
    (std::make_index_sequence<MaxEnumeratorValue + 1>{});
    constexpr std::size_t count = [&] {
        std::size_t named = 0;
        for (const std::string_view name : all) {
            named += name.empty() ? 0 : 1;
        }
        return named;
    }();
    std::array<EnumeratorEntry, count> named{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].empty()) {
            named[at++] = {static_cast<long long>(i), all[i]};
        }
    }
    return named;
}

}  // namespace Engine
