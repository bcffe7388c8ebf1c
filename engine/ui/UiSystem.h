#pragma once
// The UI service in the frame loop. In the input phase (after the input service) it places every
// element's Transform at its rectangle, then routes the primary pointer: a press goes to the
// top-most pointer target under it (screen-space canvases over world-space ones, the nearest
// world-space canvas first), and on to the nearest object at or above it carrying a Button or a
// PointerHandler, else to the target's own object; whatever that object is, nothing under it gets
// the press (a full-screen target swallows it). The pressed object's components get
// OnPointerDown, on release OnPointerUp, and OnPointerTap when the release is over the same object
// again (a Button's click); its PointerHandlers get the press, drags, release and click with their
// data (see PointerHandler). In the render phase it builds the frame's draw lists: world texts
// first, then the screen-space canvases, then the overlay labels; and one list per world-space
// canvas, which the cameras draw. The engine context owns it and adds it to the frame loop after
// the input service, whose pointer state it routes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/ContextSlot.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiFrameSource.h"
#include "engine/render/WorldCanvasDraw.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

class UiSystem final : public EngineSystem, public UiFrameSource {
public:
    // The context's UI.
    static UiSystem& Instance() { return ContextSlot<UiSystem>::Get(); }

    UiSystem() = default;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void ReadInput() override;
    void Render() override;
    void WorldReset() override;

    // The top-most enabled pointer target on an active object under a screen point, or null.
    Graphic* Raycast(Vector2 screenPoint) const;
    // Every such target under the point, top-most first (screen-space canvases, then world-space
    // ones nearest first); of one canvas only when given.
    void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits, const Canvas* only = nullptr) const;
    // The object a press on this target goes to: the nearest one at or above it with a Button or a
    // PointerHandler, else its own.
    static GameObject& PressReceiver(const Graphic& target);

    // A pointer target took this frame's press (so world objects under it should not).
    bool PressTakenThisFrame() const { return pressTaken_; }
    // The object holding the press, or null.
    GameObject* PressedObject() const { return pressed_.Get(); }

    // Places the Transform of every element under a root canvas at its rectangle, and every
    // screen-space root canvas on the screen.
    void PlaceElements();

    // This frame's draw list, built on first request in the frame (the renderer's overlay source).
    const UiDrawList& FrameDrawList() override;
    // This frame's world-space canvases, built with the draw list.
    std::span<const WorldCanvasDraw> FrameWorldCanvases() override;
    // Builds the draw lists from the canvases as they are now.
    void BuildDrawList();

private:
    enum class PointerMoment { Press, Drag, Release, Click };

    void BeginPress(Vector2 point);
    void MovePress(Vector2 point);
    void EndPress(Vector2 point);
    // Fills the event's pointer fields; returns whether the pointer moved on the canvas.
    bool UpdateEvent(Vector2 point);
    void Dispatch(PointerMoment moment);
    WorldCanvasDraw& NextWorldCanvas(const Canvas& canvas);

    UiDrawList drawList_;
    // Grows only; the first worldCanvasCount_ are this frame's.
    std::vector<WorldCanvasDraw> worldCanvases_;
    std::size_t worldCanvasCount_ = 0;
    std::int64_t builtFrame_ = -1;
    mutable std::vector<std::pair<float, const Canvas*>> worldOrder_;

    Ref<GameObject> pressed_;
    Ref<Graphic> pressTarget_;
    Ref<Canvas> pressCanvas_;
    std::vector<Ref<Component>> receivers_;
    PointerEventData event_;
    bool pressTaken_ = false;
};

}  // namespace Engine
