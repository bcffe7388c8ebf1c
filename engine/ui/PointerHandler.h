#pragma once
// The pointer events of a UI element, for components that also derive from this interface
// (sliders, joysticks, draggable widgets). The UI system sends a press to the nearest object at or
// above the top-most pointer target under the pointer that carries a Button or a PointerHandler;
// that object's active and enabled handlers then get, for the primary pointer:
//   OnPointerPress    at the press
//   OnPointerDrag     every later frame of the press in which the pointer moved, wherever it is
//   OnPointerRelease  at the release, wherever the pointer is
//   OnPointerClick    after the release, when it is over the same object again
// The data-less Component hooks (OnPointerDown, OnPointerUp, OnPointerTap) are called as well.
#include "engine/ui/PointerEventData.h"

namespace Engine {

class PointerHandler {
public:
    virtual void OnPointerPress(const PointerEventData& /*event*/) {}
    virtual void OnPointerDrag(const PointerEventData& /*event*/) {}
    virtual void OnPointerRelease(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
    virtual ~PointerHandler() = default;
};

}  // namespace Engine
