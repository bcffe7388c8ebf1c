/*
 * Narrows the UI system's pointer query to the root canvas on this component's own object, leaving
 * the list empty when either the canvas or the raycaster is inactive or disabled.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<Graphic*>& hits) const {
    hits.clear();
    const Canvas* canvas = Canvas::RootCanvasOn(GameObject());
    if (canvas != nullptr && canvas->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        UiSystem::Instance().RaycastAll(screenPoint, hits, canvas);
    }
}

}  // namespace Engine
