#pragma once
// An idle upgrade button: shows a growing currency's balance, the income's upgrade price and the
// income per second, and buys the upgrade when clicked and affordable.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "helper/idle/GrowingCurrencyData.h"

namespace Vesk::Helper::UI {

class SimpleIdleButton : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // The currency shown and upgraded (owned by the caller, who clears it before it goes); null
    // shows nothing.
    Idle::GrowingCurrencyData* GCD() const { return gcd_; }
    void SetGCD(Idle::GrowingCurrencyData* gcd) { gcd_ = gcd; }

    // Spends the price and upgrades the income when the balance covers the price.
    void OnClick();
    void UpdateView();

protected:
    void Update() override { UpdateView(); }

private:
    Engine::Ref<Engine::Text> valueText_;
    Engine::Ref<Engine::Text> upgradeText_;
    Engine::Ref<Engine::Text> incomeText_;
    Idle::GrowingCurrencyData* gcd_ = nullptr;
};

}  // namespace Vesk::Helper::UI
