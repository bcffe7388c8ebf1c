#pragma once
// The common number interface: every number of the library reports its special value and gives
// itself as its result. Value types satisfy the concept NumberValue; INumber is the base for
// numbers held polymorphically, and BoxedNumber holds any number value as one.
#include <concepts>
#include <utility>

#include "numerics/SpecialValues.h"

namespace Mervane::Numerics {

template <class T>
concept NumberValue = std::copy_constructible<T> && requires(const T& number) {
    { number.SpecialValue() } -> std::same_as<SpecialValues>;
    { number.Result() } -> std::convertible_to<const T&>;
};

class INumber {
public:
    virtual ~INumber() = default;
    virtual const INumber& Result() const = 0;
    virtual SpecialValues SpecialValue() const = 0;

protected:
    INumber() = default;
    INumber(const INumber&) = default;
    INumber& operator=(const INumber&) = default;
};

template <NumberValue T>
class BoxedNumber final : public INumber {
public:
    explicit BoxedNumber(T value) : value_(std::move(value)) {}

    const T& Value() const noexcept { return value_; }
    const INumber& Result() const override { return *this; }
    SpecialValues SpecialValue() const override { return value_.SpecialValue(); }

private:
    T value_;
};

}  // namespace Mervane::Numerics
