/*
 * Walks the canvases' element trees for three purposes: placing transforms, finding what lies
 * under the pointer, and building the frame's draw lists. Drawing and hit testing share one walk,
 * VisitCanvas, so the element drawn last is also the one hit first. ReadInput turns the mouse
 * button into a press that lives in pressed_, pressTarget_, pressCanvas_ and receivers_ from
 * BeginPress to EndPress, with Dispatch calling the hooks. Draw lists are cached by frame number,
 * and WorldReset drops both the press and that cache.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OverlayLabel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"

namespace Engine {
namespace {

// Visits every enabled graphic on an active object of a canvas, in drawing order, with its frame
// in the space `canvasToSpace` maps canvas units to.
template <class Visit>
void VisitElement(const Transform& transform, const UiElementFrame& parent, Visit& visit) {
    // An inactive object ends the walk for its whole subtree.
    if (!transform.GameObject().ActiveInHierarchy()) {
        return;
    }
    // An object without a RectTransform hands its parent's frame on unchanged, so elements below
    // it are laid out against the nearest rectangle above.
    UiElementFrame frame = parent;
    if (const auto* rect = transform.GetComponent<RectTransform>()) {
        frame.rect = rect->RectIn(parent.rect);
        frame.localToScreen = parent.localToScreen * rect->LocalToParent(parent.rect);
    }
    // The parent is visited before its children, so children lie over it and later siblings over
    // earlier ones. Hit testing depends on this order.
    if (const auto* graphic = transform.GetComponent<Graphic>(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
        visit(*graphic, frame);
    }
    for (const Transform* child : transform.Children()) {
        VisitElement(*child, frame, visit);
    }
}

template <class Visit>
void VisitCanvas(const Canvas& canvas, const Matrix4x4& canvasToSpace, Visit& visit) {
    const UiElementFrame frame{canvas.CanvasRect(), canvasToSpace, canvas.ScaleFactor()};
    // The canvas's own graphic is handled here because the starting frame already describes the
    // canvas; VisitElement would apply its RectTransform a second time.
    if (const auto* graphic = canvas.GetComponent<Graphic>(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
        visit(*graphic, frame);
    }
    for (const Transform* child : canvas.Transform().Children()) {
        VisitElement(*child, frame, visit);
    }
}

// Places the elements under a transform whose own rectangle is `rect`.
void PlaceChildren(const Transform& transform, const Rect& rect) {
    // Unlike the drawing walk, this one also places inactive objects. Each child gets the
    // rectangle of its parent, not its own.
    for (Transform* child : transform.Children()) {
        Rect childRect = rect;
        if (auto* element = child->GetComponent<RectTransform>()) {
            element->PlaceTransform(rect);
            childRect = element->RectIn(rect);
        }
        PlaceChildren(*child, childRect);
    }
}

bool Contains(const UiElementFrame& frame, Vector2 point) {
    // Bringing the point into the element's own space keeps the test right for rotated and scaled
    // elements. Edges count as inside, so touching elements both contain a shared edge.
    const Vector3 local = frame.localToScreen.Inverse().MultiplyPoint3x4({point.x, point.y, 0.0f});
    const Rect& rect = frame.rect;
    return local.x >= rect.xMin() && local.x <= rect.xMax() && local.y >= rect.yMin() && local.y <= rect.yMax();
}

// The top-most pointer target of one canvas at a point in canvas units, or null.
const Graphic* TopTarget(const Canvas& canvas, Vector2 canvasPoint) {
    const Graphic* top = nullptr;
    auto test = [&](const Graphic& graphic, const UiElementFrame& frame) {
        if (graphic.RaycastTarget() && Contains(frame, canvasPoint)) {
            // Each later hit replaces the earlier one, which leaves the last drawn, that is the
            // top-most.
            top = &graphic;
        }
    };
    VisitCanvas(canvas, Matrix4x4::Identity(), test);
    return top;
}

}  // namespace

// A later screen-space canvas in the root list beats an earlier one, and a hit on any of them
// beats the world-space ones, which compete by distance.
Graphic* UiSystem::Raycast(Vector2 screenPoint) const {
    const Graphic* top = nullptr;
    const Graphic* nearestInWorld = nullptr;
    float nearest = Mathf::Infinity;
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        Vector2 point;
        float distance = 0.0f;
        if (!canvas->ScreenToCanvasPoint(screenPoint, point, distance)) {
            continue;
        }
        if (const Graphic* hit = TopTarget(*canvas, point)) {
            if (!canvas->IsWorldSpace()) {
                top = hit;
            } else if (distance < nearest) {
                nearest = distance;
                nearestInWorld = hit;
            }
        }
    }
    return const_cast<Graphic*>(top != nullptr ? top : nearestInWorld);
}

void UiSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits, const Canvas* only) const {
    hits.clear();
    // A scratch buffer kept between calls, changed even though the method is const, so calls must
    // not overlap.
    worldOrder_.clear();
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        Vector2 point;
        float distance = 0.0f;
        if ((only != nullptr && canvas != only) || !canvas->ScreenToCanvasPoint(screenPoint, point, distance)) {
            continue;
        }
        if (canvas->IsWorldSpace()) {
            worldOrder_.emplace_back(distance, canvas);
            continue;
        }
        auto collect = [&](const Graphic& graphic, const UiElementFrame& frame) {
            if (graphic.RaycastTarget() && Contains(frame, point)) {
                hits.push_back(const_cast<Graphic*>(&graphic));
            }
        };
        VisitCanvas(*canvas, Matrix4x4::Identity(), collect);
    }
    // Screen-space hits were gathered from bottom to top across canvases: A1, A2, B1 becomes B1,
    // A2, A1.
    std::reverse(hits.begin(), hits.end());
    std::sort(worldOrder_.begin(), worldOrder_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, canvas] : worldOrder_) {
        Vector2 point;
        float unused = 0.0f;
        // Only distance and canvas were stored, so the point is worked out again; this same
        // conversion already succeeded above.
        canvas->ScreenToCanvasPoint(screenPoint, point, unused);
        const std::size_t first = hits.size();
        auto collect = [&](const Graphic& graphic, const UiElementFrame& frame) {
            if (graphic.RaycastTarget() && Contains(frame, point)) {
                hits.push_back(const_cast<Graphic*>(&graphic));
            }
        };
        VisitCanvas(*canvas, Matrix4x4::Identity(), collect);
        // Reverses just this canvas's hits, leaving those of nearer canvases in front.
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
    }
}

GameObject& UiSystem::PressReceiver(const Graphic& target) {
    // The search starts at the target itself, so a label inside a button passes its press up to
    // the button.
    for (Transform* at = &target.Transform(); at != nullptr; at = at->Parent()) {
        GameObject& object = at->GameObject();
        if (object.GetComponent<Button>() != nullptr || object.GetComponent<PointerHandler>() != nullptr) {
            return object;
        }
    }
    return target.GameObject();
}

void UiSystem::PlaceElements() {
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->PlaceOnScreen();
        PlaceChildren(canvas->Transform(), canvas->CanvasRect());
    }
}

void UiSystem::ReadInput() {
    pressTaken_ = false;
    PlaceElements();
    const Vector3 pointer = Input::MousePosition();
    const Vector2 point{pointer.x, pointer.y};
    // The frame of the press sends no drag. The release is tested separately, so a press and
    // release within one frame both arrive.
    if (Input::GetMouseButtonDown(0)) {
        BeginPress(point);
    } else if (pressed_) {
        MovePress(point);
    }
    if (Input::GetMouseButtonUp(0) && pressed_) {
        EndPress(point);
    }
}

void UiSystem::BeginPress(Vector2 point) {
    // A new press replaces one still held, without sending it a release.
    pressed_ = nullptr;
    receivers_.clear();
    Graphic* target = Raycast(point);
    if (target == nullptr) {
        return;
    }
    // Set for any hit target, even when no component reacts to the press.
    pressTaken_ = true;
    GameObject& receiver = PressReceiver(*target);
    pressed_ = &receiver;
    pressTarget_ = target;
    pressCanvas_ = Canvas::RootCanvasAbove(target->Transform());
    // The receivers are fixed at the press: components added later get none of its events, and
    // destroyed ones are skipped by Dispatch.
    for (Component* component : receiver.Components()) {
        receivers_.emplace_back(component);
    }
    event_ = PointerEventData{};
    event_.pressPosition = point;
    UpdateEvent(point);
    // UpdateEvent measured the move from the fresh event's default position, which is no real
    // movement.
    event_.delta = Vector2::Zero();
    Dispatch(PointerMoment::Press);
}

void UiSystem::MovePress(Vector2 point) {
    if (UpdateEvent(point)) {
        Dispatch(PointerMoment::Drag);
    }
}

void UiSystem::EndPress(Vector2 point) {
    // The press is cleared before the hooks run, so PressedObject is already null in them; the
    // local copy serves the click test.
    const Ref<GameObject> pressed = pressed_;
    pressed_ = nullptr;
    UpdateEvent(point);
    Dispatch(PointerMoment::Release);
    // Looks again after the release hooks, which may have hidden the target or destroyed the
    // pressed object; either can prevent the click.
    const Graphic* target = Raycast(point);
    if (pressed && target != nullptr && &PressReceiver(*target) == pressed.Get()) {
        Dispatch(PointerMoment::Click);
    }
    receivers_.clear();
}

bool UiSystem::UpdateEvent(Vector2 point) {
    event_.position = point;
    event_.pressTarget = pressTarget_.Get();
    event_.canvas = pressCanvas_.Get();
    event_.delta = Vector2::Zero();
    Vector2 canvasPoint;
    float distance = 0.0f;
    // When the canvas is gone or the point cannot be mapped, canvasPosition keeps its last value,
    // and the next successful delta spans the gap.
    if (event_.canvas == nullptr || !event_.canvas->ScreenToCanvasPoint(point, canvasPoint, distance)) {
        return false;
    }
    event_.delta = canvasPoint - event_.canvasPosition;
    event_.canvasPosition = canvasPoint;
    return event_.delta != Vector2::Zero();
}

void UiSystem::Dispatch(PointerMoment moment) {
    // By index: a hook may end the press (a world reset clears the receivers).
    for (std::size_t i = 0; i < receivers_.size(); ++i) {
        // A copy, because a hook may clear receivers_ and a reference into it would dangle.
        const Ref<Component> receiver = receivers_[i];
        Component* component = receiver.Get();
        if (component == nullptr) {
            continue;
        }
        try {
            switch (moment) {
                case PointerMoment::Press: component->OnPointerDown(); break;
                case PointerMoment::Release: component->OnPointerUp(); break;
                case PointerMoment::Click: component->OnPointerTap(); break;
                // Drags have no general component hook; they reach PointerHandlers only.
                case PointerMoment::Drag: break;
            }
            component = receiver.Get();  // the hook may have destroyed it
            // The cast of a null pointer gives null, so a destroyed component stops here. A
            // handler disabled by its own hook is skipped as well.
            auto* handler = dynamic_cast<PointerHandler*>(component);
            if (handler == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            switch (moment) {
                case PointerMoment::Press: handler->OnPointerPress(event_); break;
                case PointerMoment::Drag: handler->OnPointerDrag(event_); break;
                case PointerMoment::Release: handler->OnPointerRelease(event_); break;
                case PointerMoment::Click: handler->OnPointerClick(event_); break;
            }
        } catch (const std::exception& exception) {
            // One failing component does not keep the event from the others. It may be gone by
            // now, hence the empty name.
            Debug::LogException(exception, receiver ? receiver->Name() : std::string_view{});
        }
    }
}

void UiSystem::Render() { FrameDrawList(); }

void UiSystem::WorldReset() {
    pressed_ = nullptr;
    pressTarget_ = nullptr;
    pressCanvas_ = nullptr;
    receivers_.clear();
    pressTaken_ = false;
    drawList_.Clear();
    worldCanvasCount_ = 0;
    // No frame has this number, so the next request rebuilds even within the same frame.
    builtFrame_ = -1;
}

const UiDrawList& UiSystem::FrameDrawList() {
    if (builtFrame_ != Time::FrameCount()) {
        BuildDrawList();
    }
    return drawList_;
}

std::span<const WorldCanvasDraw> UiSystem::FrameWorldCanvases() {
    // Makes sure the list is current first. The returned span points into worldCanvases_ and holds
    // only until the next build.
    FrameDrawList();
    return {worldCanvases_.data(), worldCanvasCount_};
}

// Reuses entries of earlier frames. The returned reference lasts until the next call, which may
// grow the vector and move its entries.
WorldCanvasDraw& UiSystem::NextWorldCanvas(const Canvas& canvas) {
    if (worldCanvasCount_ == worldCanvases_.size()) {
        worldCanvases_.emplace_back();
    }
    WorldCanvasDraw& draw = worldCanvases_[worldCanvasCount_++];
    draw.canvas = &canvas;
    draw.sortingOrder = canvas.SortingOrder();
    draw.canvasToWorld = canvas.CanvasToWorld();
    draw.list.Clear();
    return draw;
}

void UiSystem::BuildDrawList() {
    // Places everything again, since objects may have moved after the input phase.
    PlaceElements();
    drawList_.Clear();
    worldCanvasCount_ = 0;
    for (const WorldText* text : WorldText::Enabled()) {
        text->Draw(drawList_);
    }
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        UiDrawList* list = canvas->IsWorldSpace() ? &NextWorldCanvas(*canvas).list : &drawList_;
        auto draw = [list](const Graphic& graphic, const UiElementFrame& frame) { graphic.Draw(*list, frame); };
        // World-space canvases stay in canvas units and carry canvasToWorld beside their list; the
        // others go straight to screen pixels.
        VisitCanvas(*canvas, canvas->IsWorldSpace() ? Matrix4x4::Identity() : canvas->CanvasToScreen(), draw);
    }
    for (const OverlayLabel* label : OverlayLabel::Enabled()) {
        label->Draw(drawList_, Screen::Height());
    }
    // Marked last, so a build cut short by an exception is tried again on the next request.
    builtFrame_ = Time::FrameCount();
}

}  // namespace Engine
