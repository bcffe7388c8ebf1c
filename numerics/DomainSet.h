#pragma once
// A number domain as a value: ℕ∖0 ⊂ ℕ ⊂ ℤ ⊂ ℚ ⊂ ℝ ⊂ C.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "numerics/DomainSets.h"
#include "numerics/SpecialValues.h"

namespace Mervane::Numerics {

class DomainSet {
public:
    constexpr DomainSet() noexcept = default;
    constexpr DomainSet(DomainSets set) noexcept : set_(set) {}  // NOLINT(google-explicit-constructor)

    constexpr DomainSets Set() const noexcept { return set_; }
    constexpr void SetSet(DomainSets set) noexcept { set_ = set; }

    // True when `element` lies in this domain.
    constexpr bool IsInSet(DomainSets element) const noexcept { return set_ >= element; }
    // True when the number says it lies in this domain.
    template <class T>
    requires requires(const T& element, const DomainSet& domain) { element.IsInDomain(domain); }
    bool IsInSet(const T& element) const { return element.IsInDomain(*this); }

    // The larger and the smaller of the two domains.
    constexpr DomainSet Union(DomainSet other) const noexcept { return set_ >= other.set_ ? *this : other; }
    constexpr DomainSet Intersect(DomainSet other) const noexcept { return set_ <= other.set_ ? *this : other; }
    constexpr bool IsEmpty() const noexcept { return false; }

    constexpr const DomainSet& Result() const noexcept { return *this; }
    constexpr SpecialValues SpecialValue() const noexcept { return SpecialValues::None; }

    constexpr bool Equals(DomainSet other) const noexcept { return set_ == other.set_; }
    friend constexpr bool operator==(DomainSet a, DomainSet b) noexcept { return a.set_ == b.set_; }

    constexpr int GetHashCode() const noexcept { return static_cast<int>(set_); }
    // "ℕ∖0", "ℕ", "ℤ", "ℚ", "ℝ" or "C"; the empty text for a value outside the enumeration.
    std::string_view ToString() const noexcept;

private:
    DomainSets set_ = DomainSets::Real;
};

std::ostream& operator<<(std::ostream& out, DomainSet domain);

}  // namespace Mervane::Numerics

template <>
struct std::hash<Mervane::Numerics::DomainSet> {
    std::size_t operator()(Mervane::Numerics::DomainSet domain) const noexcept {
        return static_cast<std::size_t>(domain.GetHashCode());
    }
};

template <>
struct fmt::formatter<Mervane::Numerics::DomainSet> : fmt::formatter<std::string_view> {
    template <class FormatContext>
    auto format(Mervane::Numerics::DomainSet domain, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(domain.ToString(), ctx);
    }
};
