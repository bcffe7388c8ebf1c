#pragma once
// A colour that varies over 0..1: colour keys and alpha keys, each blended linearly between
// neighbouring keys and held constant before the first and after the last.
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    // White and opaque everywhere.
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Keys are kept in time order; an empty list means white (colour) or opaque (alpha).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

template <>
struct FieldTraits<Gradient> {
    static void Copy(const Gradient& from, Gradient& to) { to = from; }
    static void Remap(Gradient&, const ReferenceRemap&) {}
};

}  // namespace Engine
