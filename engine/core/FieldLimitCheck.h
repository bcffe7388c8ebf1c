#pragma once
// How a FieldLimit applies to a field type: numbers against the range, vectors component by
// component, arrays entry by entry and by their count, texts by their length in bytes. Check
// throws FieldValueError with the spot inside the value (e.g. "[1]"). A field type without a
// specialisation takes no limit (registering one does not compile).
#include <concepts>
#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/FieldLimit.h"
#include "engine/core/FieldValueError.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

template <class V>
struct FieldLimitCheck {
    static constexpr bool Supported = false;
};

namespace FieldLimitDetail {

inline void CheckNumber(double value, const FieldLimit& limit) {
    if (!limit.Holds(value)) {
        throw FieldValueError(fmt::format("must be {}, not {}", limit.Describe(), value));
    }
}

inline void CheckCount(std::size_t count, const FieldLimit& limit, const char* entries) {
    if (!limit.HoldsCount(count)) {
        throw FieldValueError(fmt::format("has {} {}, at most {}", count, entries, limit.MaxCount()));
    }
}

template <class V>
void CheckComponents(const V& vector, std::size_t count, const FieldLimit& limit) {
    for (std::size_t i = 0; i < count; ++i) {
        try {
            CheckNumber(vector[static_cast<int>(i)], limit);
        } catch (const FieldValueError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
}

}  // namespace FieldLimitDetail

template <class V>
requires(std::integral<V> || std::floating_point<V>) && (!std::same_as<V, bool>)struct FieldLimitCheck<V> {
    static constexpr bool Supported = true;
    static void Check(V value, const FieldLimit& limit) {
        FieldLimitDetail::CheckNumber(static_cast<double>(value), limit);
    }
};

template <>
struct FieldLimitCheck<Vector2> {
    static constexpr bool Supported = true;
    static void Check(const Vector2& value, const FieldLimit& limit) {
        FieldLimitDetail::CheckComponents(value, 2, limit);
    }
};

template <>
struct FieldLimitCheck<Vector3> {
    static constexpr bool Supported = true;
    static void Check(const Vector3& value, const FieldLimit& limit) {
        FieldLimitDetail::CheckComponents(value, 3, limit);
    }
};

template <>
struct FieldLimitCheck<Vector4> {
    static constexpr bool Supported = true;
    static void Check(const Vector4& value, const FieldLimit& limit) {
        FieldLimitDetail::CheckComponents(value, 4, limit);
    }
};

template <>
struct FieldLimitCheck<std::string> {
    static constexpr bool Supported = true;
    static void Check(const std::string& value, const FieldLimit& limit) {
        FieldLimitDetail::CheckCount(value.size(), limit, "bytes");
    }
};

// An array of values that take a limit checks each of them; any other array only its count.
template <class E>
struct FieldLimitCheck<std::vector<E>> {
    static constexpr bool Supported = true;
    static void Check(const std::vector<E>& value, const FieldLimit& limit) {
        FieldLimitDetail::CheckCount(value.size(), limit, "entries");
        if constexpr (FieldLimitCheck<E>::Supported) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                try {
                    FieldLimitCheck<E>::Check(value[i], limit);
                } catch (const FieldValueError& error) {
                    throw error.Within("[" + std::to_string(i) + "]");
                }
            }
        }
    }
};

}  // namespace Engine
