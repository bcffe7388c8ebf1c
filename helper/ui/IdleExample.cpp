/*
 * Links a currency to a button: Start initialises the currency before the button receives its
 * address, and OnDestroy takes that address back.
 */
#include "helper/ui/IdleExample.h"

#include "engine/core/Time.h"

void IdleExample::Describe(Engine::FieldTable& fields) {
    fields.Add("_gold", &IdleExample::gold_).Add("_idleButton", &IdleExample::idleButton_);
}

void IdleExample::Start() {
    gold_.Init();
    if (idleButton_) {
        idleButton_->SetGCD(&gold_);
    }
}

void IdleExample::ProductForSeconds() {
    timer_ += Engine::Time::DeltaTime();
    if (timer_ >= 1.0f) {
        gold_.Product(1.0f);
        timer_ = 0.0f;
    }
}

void IdleExample::OnDestroy() {
    // A button that has since been given another currency is left alone.
    if (idleButton_ && idleButton_->GCD() == &gold_) {
        idleButton_->SetGCD(nullptr);
    }
}
