/*
 * Polls the currency every frame and compares each number with the last one written. A click
 * changes only the currency; the next UpdateView brings the new numbers to the texts.
 */
#include "helper/ui/SimpleIdleButton.h"

#include <string>

namespace Vesk::Helper::UI {

void SimpleIdleButton::Describe(Engine::FieldTable& fields) {
    fields.Add("_valueText", &SimpleIdleButton::valueText_)
        .Add("_upgradeText", &SimpleIdleButton::upgradeText_)
        .Add("_incomeText", &SimpleIdleButton::incomeText_);
}

void SimpleIdleButton::SetGCD(Idle::GrowingCurrencyData* gcd) {
    gcd_ = gcd;
    // Forgetting what was written makes the next update rewrite the texts even if the new currency
    // has equal numbers.
    shownValue_.written = shownUpgrade_.written = shownIncome_.written = false;
}

void SimpleIdleButton::UpdateView() {
    if (gcd_ == nullptr) {
        return;
    }
    Show(valueText_.Get(), shownValue_, gcd_->GetAmount(), "");
    Show(upgradeText_.Get(), shownUpgrade_, gcd_->productionIncome.GetUpgradeCost(), "");
    Show(incomeText_.Get(), shownIncome_, gcd_->productionIncome.GetValue(), "/sec");
}

void SimpleIdleButton::Show(Engine::Text* text, ShownNumber& shown, const Idle::HugeNumber& value,
                            std::string_view suffix) {
    // A missing text is not marked as written, so one assigned later still gets its number.
    if (text == nullptr || (shown.written && shown.value.IsEqual(value))) {
        return;
    }
    shown.value = value;
    shown.written = true;
    text->SetText(value.ToSimplifiedString(0) + std::string(suffix));
}

void SimpleIdleButton::OnClick() {
    if (gcd_ == nullptr || !gcd_->CanBeUpgrade()) {
        return;
    }
    // The price is paid before the upgrade, because upgrading may change what GetUpgradeCost
    // returns.
    gcd_->Spend(gcd_->productionIncome.GetUpgradeCost());
    gcd_->Upgrade();
}

}  // namespace Vesk::Helper::UI
