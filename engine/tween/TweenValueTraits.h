/*
 * Converts between the animatable types and the four-float TweenValue that tweens compute on. A
 * getter's result goes in through ToValue, the arithmetic is done on floats, and FromValue
 * rebuilds the type for the setter. Components a type does not use stay zero going in and are
 * ignored coming out.
 */
#pragma once
// How each animatable type maps to and from a TweenValue.
#include <cmath>
#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// Declared without a body, so a type with no specialisation fails the Tweenable test.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr int kComponents = 1;
    static TweenValue ToValue(float v) { return {{v}}; }
    static float FromValue(const TweenValue& v) { return v[0]; }
};

// Integers animate through floats and are written as the nearest whole number.
template <>
struct TweenValueTraits<int> {
    static constexpr int kComponents = 1;
    // A float holds every whole number exactly only up to 16,777,216; 16,777,217 arrives as
    // 16,777,216.
    static TweenValue ToValue(int v) { return {{static_cast<float>(v)}}; }
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    static int FromValue(const TweenValue& v) { return static_cast<int>(std::lround(v[0])); }
};

template <>
struct TweenValueTraits<Vector2> {
    static constexpr int kComponents = 2;
    static TweenValue ToValue(Vector2 v) { return {{v.x, v.y}}; }
    static Vector2 FromValue(const TweenValue& v) { return {v[0], v[1]}; }
};

template <>
struct TweenValueTraits<Vector3> {
    static constexpr int kComponents = 3;
    static TweenValue ToValue(Vector3 v) { return {{v.x, v.y, v.z}}; }
    static Vector3 FromValue(const TweenValue& v) { return {v[0], v[1], v[2]}; }
};

template <>
struct TweenValueTraits<Vector4> {
    static constexpr int kComponents = 4;
    static TweenValue ToValue(Vector4 v) { return {{v.x, v.y, v.z, v.w}}; }
    static Vector4 FromValue(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }
};

// Red, green, blue, alpha: component 3 is the alpha.
template <>
struct TweenValueTraits<Color> {
    static constexpr int kComponents = 4;
    static TweenValue ToValue(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color FromValue(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }
};

// FromValue must return exactly T, not merely something convertible to it.
template <class T>
concept Tweenable = requires(const T& value, const TweenValue& v) {
    { TweenValueTraits<T>::kComponents } -> std::convertible_to<int>;
    { TweenValueTraits<T>::ToValue(value) } -> std::same_as<TweenValue>;
    { TweenValueTraits<T>::FromValue(v) } -> std::same_as<T>;
};

}  // namespace Engine
