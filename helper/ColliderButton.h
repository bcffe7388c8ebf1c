#pragma once
// Makes a collider behave like a button: a release over the same collider on which the pointer
// was pressed runs the designer-bound click handlers.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/HandlerList.h"

class ColliderButton : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    Engine::HandlerList OnClick;

    void OnPointerTap() override { OnClick.Invoke(); }
};
