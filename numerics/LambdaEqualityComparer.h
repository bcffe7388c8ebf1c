#pragma once
// An equality comparer built from two functions; it serves as both the hash and the key-equal
// function of an unordered container.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "numerics/ComparerMethod.h"
#include "numerics/GetHashCodeMethod.h"

namespace Mervane::Numerics {

template <class T>
class LambdaEqualityComparer {
public:
    LambdaEqualityComparer(ComparerMethod<T> comparer, GetHashCodeMethod<T> hasher)
        : comparer_(std::move(comparer)), hasher_(std::move(hasher)) {}

    const ComparerMethod<T>& Comparer() const noexcept { return comparer_; }
    const GetHashCodeMethod<T>& Hasher() const noexcept { return hasher_; }

    bool Equals(const T& x, const T& y) const { return comparer_(x, y); }
    int GetHashCode(const T& obj) const { return hasher_(obj); }
    std::string ToString() const { return "{LambdaEqualityComparer}"; }

    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& obj) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(GetHashCode(obj)));
    }

private:
    ComparerMethod<T> comparer_;
    GetHashCodeMethod<T> hasher_;
};

}  // namespace Mervane::Numerics
