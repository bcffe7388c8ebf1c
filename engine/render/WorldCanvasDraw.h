#pragma once
// The drawing of one world-space canvas in a frame: its triangles in canvas units, and where the
// canvas stands in the world.
#include "engine/math/Matrix4x4.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

class Component;

struct WorldCanvasDraw {
    const Component* canvas = nullptr;  // the Canvas
    int sortingOrder = 0;               // the canvas's, when the list was built
    Matrix4x4 canvasToWorld;
    UiDrawList list;
};

}  // namespace Engine
