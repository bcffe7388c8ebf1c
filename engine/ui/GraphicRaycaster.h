#pragma once
// The pointer-target query of one canvas (on the canvas's object): which of its targets lie
// under a screen point, top-most first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Graphic;

class GraphicRaycaster final : public Component {
public:
    // Clears `hits` first; nothing when the object carries no enabled root canvas.
    void Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits) const;
};

}  // namespace Engine
