#pragma once
// An idle upgrade button: shows a growing currency's balance, the income's upgrade price and the
// income per second, and buys the upgrade when clicked and affordable.
#include <string_view>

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
    void SetGCD(Idle::GrowingCurrencyData* gcd);

    // Spends the price and upgrades the income when the balance covers the price.
    void OnClick();
    // Writes the three numbers; a text is rebuilt only when its number changed since last written.
    void UpdateView();

protected:
    void Update() override { UpdateView(); }

private:
    // The number a text shows, to skip rebuilding unchanged texts every frame.
    struct ShownNumber {
        Idle::HugeNumber value;
        bool written = false;
    };
    static void Show(Engine::Text* text, ShownNumber& shown, const Idle::HugeNumber& value, std::string_view suffix);

    Engine::Ref<Engine::Text> valueText_;
    Engine::Ref<Engine::Text> upgradeText_;
    Engine::Ref<Engine::Text> incomeText_;
    Idle::GrowingCurrencyData* gcd_ = nullptr;
    ShownNumber shownValue_;
    ShownNumber shownUpgrade_;
    ShownNumber shownIncome_;
};

}  // namespace Vesk::Helper::UI
