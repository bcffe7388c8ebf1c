#pragma once
// What a UI pointer event carries: where the pointer is and was pressed (screen pixels, origin
// bottom left), its movement since the last event in units of the pressed canvas (reference
// resolution units of its scaler; canvas units of a world-space canvas), and what was pressed.
#include "engine/math/Vector2.h"

namespace Engine {

class Canvas;
class Graphic;

struct PointerEventData {
    int pointerId = 0;  // 0: the primary pointer (the mouse's left button or the first finger)
    Vector2 position;
    Vector2 pressPosition;
    // The pointer on the pressed canvas (its units, origin at its pivot), and its movement since
    // the last event.
    Vector2 canvasPosition;
    Vector2 delta;
    // The pointer target the press hit and its root canvas; valid during the call, null once gone.
    Graphic* pressTarget = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace Engine
