#pragma once
// Shared by the widget tests: setting designer-set fields by their registered names (as a scene
// file does), UI objects on a screen canvas, and running the engine to a game time.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Vesk::Helper::Testing {

// Frames of 1/100 s unless a test says otherwise.
constexpr float kUiFrame = 0.01f;

inline void RunUntil(double seconds, float frame = kUiFrame) {
    while (Engine::Time::GameTimeAsDouble() + 1e-6 < seconds) {
        Engine::Runtime::Step(frame);
    }
}

// Sets a designer-set field by its registered name.
template <class V, class C>
void SetField(C& component, const std::string& field, V value) {
    const Engine::FieldAccessor<Engine::Component>* accessor = Engine::ComponentType::Of<C>().Fields().Find(field);
    ASSERT_NE(accessor, nullptr) << field;
    ASSERT_EQ(accessor->ValueType(), typeid(V)) << field;
    *static_cast<V*>(accessor->Address(component)) = std::move(value);
}

// A screen canvas scaled to 1080 × 1920, matching height.
inline Engine::GameObject& MakeCanvas(const std::string& name = "Canvas") {
    Engine::GameObject& canvas = Engine::GameObject::Create(name);
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(1.0f);
    return canvas;
}

// A centred UI element of that size under parent.
inline Engine::GameObject& MakeElement(const std::string& name, Engine::GameObject* parent,
                                       Engine::Vector2 size = {100, 100}) {
    Engine::GameObject& element = Engine::GameObject::Create(name);
    if (parent != nullptr) {
        element.Transform().SetParent(&parent->Transform(), false);
    }
    element.AddComponent<Engine::RectTransform>().SetSizeDelta(size);
    return element;
}

inline Engine::RectTransform& RectOf(const Engine::Component& component) {
    return *component.GetComponent<Engine::RectTransform>();
}

}  // namespace Vesk::Helper::Testing
