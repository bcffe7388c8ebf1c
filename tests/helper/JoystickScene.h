#pragma once
// A screen canvas (1080 x 1920, scale 1) with a 400 x 400 virtual joystick centred at screen point
// JoystickCentre, its knob moving up to 100 units; for the joystick and runner tests.
#include <string>

#include "engine/math/Vector2.h"

namespace Vesk::Helper::Testing {

inline const Engine::Vector2 JoystickCentre{540.0f, 360.0f};

// Scene file objects (to splice into an "objects" array): "canvas", "joystick" and "knob".
inline std::string JoystickObjects() {
    return R"(
        {"id": "canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler",
          "fields": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 1}}]},
        {"id": "joystick", "name": "joystick", "parent": "canvas", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
            "anchoredPosition": [0, 360], "sizeDelta": [400, 400]}},
          {"type": "Image", "fields": {"sprite": "white", "raycastTarget": true}},
          {"type": "VirtualJoystick", "fields": {"_handle": {"ref": "knob"}, "_handleRange": 100}}]},
        {"id": "knob", "name": "knob", "parent": "joystick", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
            "sizeDelta": [120, 120]}},
          {"type": "Image", "fields": {"sprite": "white"}}]})";
}

}  // namespace Vesk::Helper::Testing
