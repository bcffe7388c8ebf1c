#include "helper/ui/SimpleIdleButton.h"

namespace Vesk::Helper::UI {

void SimpleIdleButton::Describe(Engine::FieldTable& fields) {
    fields.Add("_valueText", &SimpleIdleButton::valueText_)
        .Add("_upgradeText", &SimpleIdleButton::upgradeText_)
        .Add("_incomeText", &SimpleIdleButton::incomeText_);
}

void SimpleIdleButton::UpdateView() {
    if (gcd_ == nullptr) {
        return;
    }
    if (valueText_) {
        valueText_->SetText(gcd_->GetAmount().ToSimplifiedString(0));
    }
    if (upgradeText_) {
        upgradeText_->SetText(gcd_->productionIncome.GetUpgradeCost().ToSimplifiedString(0));
    }
    if (incomeText_) {
        incomeText_->SetText(gcd_->productionIncome.GetValue().ToSimplifiedString(0) + "/sec");
    }
}

void SimpleIdleButton::OnClick() {
    if (gcd_ == nullptr || !gcd_->CanBeUpgrade()) {
        return;
    }
    gcd_->Spend(gcd_->productionIncome.GetUpgradeCost());
    gcd_->Upgrade();
}

}  // namespace Vesk::Helper::UI
