#pragma once
// The cut geometry of a filled image: the part of the rectangle that a fill amount (0..1) shows.
#include "engine/ui/UiMeshWriter.h"

namespace Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class FillGeometry {
public:
    FillGeometry() = delete;

    // Horizontal origin 0 fills from the left, 1 from the right; vertical 0 from the bottom,
    // 1 from the top. Radial origin 0 starts at the bottom, 1 right, 2 top, 3 left, sweeping
    // clockwise or counter-clockwise about the centre (a triangle fan). Nothing for amount 0.
    static void Write(UiMeshWriter& writer, FillMethod method, int origin, bool clockwise, float amount);

private:
    static void Linear(UiMeshWriter& writer, bool vertical, int origin, float amount);
    static void Radial(UiMeshWriter& writer, int origin, bool clockwise, float amount);
};

}  // namespace Engine
