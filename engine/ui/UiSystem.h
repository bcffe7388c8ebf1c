#pragma once
// The UI service in the frame loop. In the input phase (after the input service) it routes the
// primary pointer: a press goes to the top-most pointer target under it (the last one drawn), and
// on to the nearest Button at or above it, else to the target's own object; whatever that object
// is, nothing under it gets the press (a full-screen target swallows it). The pressed object's
// components get OnPointerDown, on release OnPointerUp, and OnPointerTap when the release is over
// the same object again (a Button's click). In the render phase it builds the frame's draw list: world texts first, then the canvases.
// Made, and added to the frame loop, on first use.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

class UiSystem final : public EngineSystem {
public:
    static UiSystem& Instance();

    void ReadInput() override;
    void Render() override;
    void WorldReset() override;

    // The top-most enabled pointer target on an active object under a screen point, or null.
    Graphic* Raycast(Vector2 screenPoint) const;
    // Every such target under the point, top-most first; of one canvas only when given.
    void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits, const Canvas* only = nullptr) const;
    // The object a press on this target goes to: the nearest Button's at or above it, else its own.
    static GameObject& PressReceiver(const Graphic& target);

    // A pointer target took this frame's press (so world objects under it should not).
    bool PressTakenThisFrame() const { return pressTaken_; }
    // The object holding the press, or null.
    GameObject* PressedObject() const { return pressed_.Get(); }

    // This frame's draw list, built on first request in the frame (the renderer's overlay source).
    const UiDrawList& FrameDrawList();
    // Builds the draw list from the canvases as they are now.
    void BuildDrawList();

private:
    UiSystem() = default;
    ~UiSystem() override = default;

    UiDrawList drawList_;
    std::int64_t builtFrame_ = -1;
    Ref<GameObject> pressed_;
    bool pressTaken_ = false;
};

}  // namespace Engine
