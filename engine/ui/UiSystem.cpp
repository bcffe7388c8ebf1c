#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"

namespace Engine {
namespace {

// Visits every enabled graphic on an active object of the root canvases, in drawing order.
template <class Visit>
void VisitElement(const Transform& transform, const UiElementFrame& parent, Visit& visit) {
    if (!transform.GameObject().ActiveInHierarchy()) {
        return;
    }
    UiElementFrame frame = parent;
    if (const auto* rect = transform.GetComponent<RectTransform>()) {
        frame.rect = rect->RectIn(parent.rect);
        frame.localToScreen = parent.localToScreen * rect->LocalToParent(parent.rect);
    }
    if (const auto* graphic = transform.GetComponent<Graphic>(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
        visit(*graphic, frame);
    }
    for (const Transform* child : transform.Children()) {
        VisitElement(*child, frame, visit);
    }
}

template <class Visit>
void VisitCanvas(const Canvas& canvas, Visit& visit) {
    const UiElementFrame frame{canvas.CanvasRect(), canvas.CanvasToScreen(), canvas.ScaleFactor()};
    if (const auto* graphic = canvas.GetComponent<Graphic>(); graphic != nullptr && graphic->IsActiveAndEnabled()) {
        visit(*graphic, frame);
    }
    for (const Transform* child : canvas.Transform().Children()) {
        VisitElement(*child, frame, visit);
    }
}

template <class Visit>
void VisitCanvases(Visit visit) {
    for (const Canvas* canvas : Canvas::RootCanvases()) {
        VisitCanvas(*canvas, visit);
    }
}

bool Contains(const UiElementFrame& frame, Vector2 screenPoint) {
    const Vector3 local = frame.localToScreen.Inverse().MultiplyPoint3x4({screenPoint.x, screenPoint.y, 0.0f});
    const Rect& rect = frame.rect;
    return local.x >= rect.xMin() && local.x <= rect.xMax() && local.y >= rect.yMin() && local.y <= rect.yMax();
}

void SendToComponents(GameObject& object, void (Component::*moment)()) {
    for (Component* component : object.Components()) {
        (component->*moment)();
    }
}

}  // namespace

UiSystem& UiSystem::Instance() {
    // Never destroyed: components may still call it during the program's exit.
    static UiSystem* const instance = [] {
        InputSystem::Instance();  // the pointer state must be read before this system routes it
        auto* system = new UiSystem();
        Runtime::AddSystem(*system);
        return system;
    }();
    return *instance;
}

Graphic* UiSystem::Raycast(Vector2 screenPoint) const {
    const Graphic* top = nullptr;
    VisitCanvases([&](const Graphic& graphic, const UiElementFrame& frame) {
        if (graphic.RaycastTarget() && Contains(frame, screenPoint)) {
            top = &graphic;
        }
    });
    return const_cast<Graphic*>(top);
}

void UiSystem::RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& hits, const Canvas* only) const {
    hits.clear();
    auto collect = [&](const Graphic& graphic, const UiElementFrame& frame) {
        if (graphic.RaycastTarget() && Contains(frame, screenPoint)) {
            hits.push_back(const_cast<Graphic*>(&graphic));
        }
    };
    if (only != nullptr) {
        VisitCanvas(*only, collect);
    } else {
        VisitCanvases(collect);
    }
    std::reverse(hits.begin(), hits.end());
}

GameObject& UiSystem::PressReceiver(const Graphic& target) {
    if (auto* button = target.GetComponentInParent<Button>()) {
        return button->GameObject();
    }
    return target.GameObject();
}

void UiSystem::ReadInput() {
    pressTaken_ = false;
    const Vector3 pointer = Input::MousePosition();
    const Vector2 point{pointer.x, pointer.y};
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = nullptr;
        if (const Graphic* target = Raycast(point)) {
            pressTaken_ = true;
            pressed_ = &PressReceiver(*target);
            SendToComponents(*pressed_, &Component::OnPointerDown);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        if (GameObject* pressed = pressed_.Get()) {
            pressed_ = nullptr;
            SendToComponents(*pressed, &Component::OnPointerUp);
            const Graphic* target = Raycast(point);
            if (target != nullptr && &PressReceiver(*target) == pressed) {
                SendToComponents(*pressed, &Component::OnPointerTap);
            }
        }
    }
}

void UiSystem::Render() { FrameDrawList(); }

void UiSystem::WorldReset() {
    pressed_ = nullptr;
    pressTaken_ = false;
    drawList_.Clear();
    builtFrame_ = -1;
}

const UiDrawList& UiSystem::FrameDrawList() {
    if (builtFrame_ != Time::FrameCount()) {
        BuildDrawList();
    }
    return drawList_;
}

void UiSystem::BuildDrawList() {
    drawList_.Clear();
    for (const WorldText* text : WorldText::Enabled()) {
        text->Draw(drawList_);
    }
    VisitCanvases([this](const Graphic& graphic, const UiElementFrame& frame) { graphic.Draw(drawList_, frame); });
    builtFrame_ = Time::FrameCount();
}

}  // namespace Engine
