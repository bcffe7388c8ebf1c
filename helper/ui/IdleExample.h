#pragma once
// The idle economy in one piece: a growing gold currency shown on an upgrade button, producing
// its income once per whole second of game time.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "helper/ui/SimpleIdleButton.h"

class IdleExample : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Adds the frame's time; at a full second produces one second's income and starts again from
    // 0 (the part beyond the second is dropped).
    void ProductForSeconds();

    Vesk::Helper::Idle::GrowingCurrencyData& Gold() { return gold_; }

protected:
    void Start() override;
    void Update() override { ProductForSeconds(); }
    void OnDestroy() override;

private:
    Vesk::Helper::Idle::GrowingCurrencyData gold_;
    Engine::Ref<Vesk::Helper::UI::SimpleIdleButton> idleButton_;
    float timer_ = 0.0f;
};
