#pragma once
// An interval of any comparable number type: its two ends, which of them belong to it, and the
// number domain its elements must lie in.
#include <concepts>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/Culture.h"
#include "numerics/DomainSet.h"
#include "numerics/IMathComparison.h"
#include "numerics/IMathEqualComparison.h"
#include "numerics/SpecialValues.h"
#include "numerics/Types.h"

namespace Mervane::Numerics {

template <class T>
requires IMathComparison<T> && IMathEqualComparison<T> && std::default_initializable<T>
class Interval {
public:
    // From an empty value to an empty value, open.
    Interval() = default;
    Interval(T minimum, T maximum, Types type = Types::Opened)
        : minimum_(std::move(minimum)), maximum_(std::move(maximum)), type_(type) {}

    static Interval Empty() { return Interval(); }

    const T& Minimum() const { return minimum_; }
    const T& Maximum() const { return maximum_; }
    Types IntervalType() const { return type_; }
    void SetMinimum(T minimum) { minimum_ = std::move(minimum); }
    void SetMaximum(T maximum) { maximum_ = std::move(maximum); }
    void SetIntervalType(Types type) { type_ = type; }
    Numerics::DomainSet DomainSet() const { return domainSet_; }
    void SetDomainSet(Numerics::DomainSet domainSet) { domainSet_ = domainSet; }
    const Interval& Result() const { return *this; }
    SpecialValues SpecialValue() const { return SpecialValues::None; }

    bool IncludesMinimum() const { return type_ == Types::Closed || type_ == Types::RightOpened; }
    bool IncludesMaximum() const { return type_ == Types::Closed || type_ == Types::LeftOpened; }

    // In the domain, and strictly between the ends or on an end that belongs to the interval.
    bool IsInSet(const T& element) const {
        if (!element.IsInDomain(domainSet_)) return false;
        if (element.IsGreater(minimum_) && element.IsSmaller(maximum_)) return true;
        return (element.IsEqual(minimum_) && IncludesMinimum()) || (element.IsEqual(maximum_) && IncludesMaximum());
    }

    bool IsEmpty() const {
        return minimum_.IsGreater(maximum_) || (minimum_.IsEqual(maximum_) && type_ != Types::Closed);
    }

    // The overlap: the larger minimum and the smaller maximum, an end belonging to the overlap when
    // it belongs to every interval it comes from; the domain is the intersection of the two.
    // Intersect gives Empty() when either interval or the overlap is empty or an end is NaN;
    // IntersectWithoutSpecial leaves out those checks and returns the overlap's ends as they
    // are, even when they enclose nothing.
    Interval Intersect(const Interval& other) const {
        if (HasNaNEnd() || other.HasNaNEnd() || IsEmpty() || other.IsEmpty()) return Empty();
        Interval overlap = IntersectWithoutSpecial(other);
        return overlap.IsEmpty() ? Empty() : overlap;
    }
    Interval IntersectWithoutSpecial(const Interval& other) const {
        const auto [minimum, includesMinimum] =
            minimum_.IsGreater(other.minimum_)   ? std::pair{minimum_, IncludesMinimum()}
            : other.minimum_.IsGreater(minimum_) ? std::pair{other.minimum_, other.IncludesMinimum()}
                                                 : std::pair{minimum_, IncludesMinimum() && other.IncludesMinimum()};
        const auto [maximum, includesMaximum] =
            maximum_.IsSmaller(other.maximum_)   ? std::pair{maximum_, IncludesMaximum()}
            : other.maximum_.IsSmaller(maximum_) ? std::pair{other.maximum_, other.IncludesMaximum()}
                                                 : std::pair{maximum_, IncludesMaximum() && other.IncludesMaximum()};
        Interval overlap(minimum, maximum, KindOf(includesMinimum, includesMaximum));
        overlap.domainSet_ = domainSet_.Intersect(other.domainSet_);
        return overlap;
    }

    // Equal ends (IsEqual), kind and domain.
    friend bool operator==(const Interval& a, const Interval& b) {
        return a.minimum_.IsEqual(b.minimum_) && a.maximum_.IsEqual(b.maximum_) && a.type_ == b.type_ &&
               a.domainSet_ == b.domainSet_;
    }
    bool Equals(const Interval& other) const { return *this == other; }

    std::size_t GetHashCode() const requires requires(const T& value) { std::hash<T>{}(value); }
    {
        return std::hash<T>{}(minimum_) ^ std::hash<T>{}(maximum_) ^ std::hash<Numerics::DomainSet>{}(domainSet_) ^
               std::hash<int>{}(static_cast<int>(type_));
    }

    // "[1|5] | ℝ", "]1|5[ | ℝ", "]1|5] | ℝ" or "[1|5[ | ℝ", the ends in the current culture.
    std::string ToString() const {
        const std::string minimum = EndText(minimum_);
        const std::string maximum = EndText(maximum_);
        std::string text;
        switch (type_) {
            case Types::Closed: text = "[" + minimum + "|" + maximum + "]"; break;
            case Types::Opened: text = "]" + minimum + "|" + maximum + "["; break;
            case Types::LeftOpened: text = "]" + minimum + "|" + maximum + "]"; break;
            case Types::RightOpened: text = "[" + minimum + "|" + maximum + "["; break;
        }
        return text + " | " + std::string(domainSet_.ToString());
    }

private:
    static Types KindOf(bool includesMinimum, bool includesMaximum) {
        if (includesMinimum) return includesMaximum ? Types::Closed : Types::RightOpened;
        return includesMaximum ? Types::LeftOpened : Types::Opened;
    }

    bool HasNaNEnd() const {
        if constexpr (requires(const T& value) { value.SpecialValue(); }) {
            return minimum_.SpecialValue() == SpecialValues::NaN || maximum_.SpecialValue() == SpecialValues::NaN;
        } else {
            return false;
        }
    }

    static std::string EndText(const T& value) {
        if constexpr (requires { value.ToString(std::string_view(), Base::Culture::Current()); }) {
            return value.ToString(std::string_view(), Base::Culture::Current());
        } else {
            return value.ToString();
        }
    }

    T minimum_{};
    T maximum_{};
    Types type_ = Types::Opened;
    Numerics::DomainSet domainSet_;
};

template <class T>
std::ostream& operator<<(std::ostream& out, const Interval<T>& interval) {
    return out << interval.ToString();
}

}  // namespace Mervane::Numerics

template <class T>
struct std::hash<Mervane::Numerics::Interval<T>> {
    std::size_t operator()(const Mervane::Numerics::Interval<T>& interval) const { return interval.GetHashCode(); }
};

template <class T>
struct fmt::formatter<Mervane::Numerics::Interval<T>> : fmt::formatter<std::string_view> {
    auto format(const Mervane::Numerics::Interval<T>& interval, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(interval.ToString(), ctx);
    }
};
