/*
 * Shows a currency amount and draws attention to changes by punching the icon's and text's scale
 * and by sending particles from a given point. Start builds the particles once, when they are
 * enabled, and GenerateCurrencyParticles sends the same set out on each call. Every arrival comes
 * back through OnCurrencyParticleArrived to the panel's public event.
 */
#include "helper/ui/CurrencyPanel.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

namespace Vesk::Helper::UI {

namespace {
constexpr float kIconPunchDuration = 0.3f;
constexpr float kTextPunchDuration = 0.6f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 1.0f;
}  // namespace

void CurrencyPanel::Describe(Engine::FieldTable& fields) {
    fields.Add("_currencyText", &CurrencyPanel::currencyText_)
        .Add("_currencyIconImage", &CurrencyPanel::currencyIconImage_)
        .Add("_punchIconRate", &CurrencyPanel::punchIconRate_)
        .Add("_punchTextRate", &CurrencyPanel::punchTextRate_)
        .Add("_particleEnabled", &CurrencyPanel::particleEnabled_)
        .Add("_particleCount", &CurrencyPanel::particleCount_)
        .Add("_particleScale", &CurrencyPanel::particleScale_)
        .Add("_particleTargetOffset", &CurrencyPanel::particleTargetOffset_);
}

void CurrencyPanel::Start() {
    rectTransform_ = GetComponent<Engine::RectTransform>();
    if (particleEnabled_) {
        CreateParticles();
    }
}

void CurrencyPanel::CreateParticles() {
    const Engine::Canvas* canvas = Engine::Canvas::RootCanvasAbove(Transform());
    const Engine::Vector2 canvasSize = canvas != nullptr ? canvas->CanvasRect().size() : Engine::Vector2::Zero();
    // The target is half the canvas size plus the offset: a 1920 by 1080 canvas with offset (-100,
    // -50) gives (860, 490). Without a root canvas the offset alone is used.
    const Engine::Vector2 target(canvasSize.x * 0.5f + particleTargetOffset_.x,
                                 canvasSize.y * 0.5f + particleTargetOffset_.y);
    const Engine::RectTransform& iconRect = *currencyIconImage_->GetComponent<Engine::RectTransform>();
    particles_.clear();
    // A negative count would become a huge number in the unsigned cast, so it is raised to 0; the
    // loop below then creates nothing.
    particles_.reserve(static_cast<std::size_t>(std::max(particleCount_, 0)));
    for (int i = 0; i < particleCount_; ++i) {
        Engine::GameObject& object = Engine::GameObject::Create("currencyParticle");
        Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
        // The particles become siblings of the panel, not its children, so the panel's own scale
        // does not affect them.
        object.Transform().SetParent(Transform().Parent(), false);
        object.AddComponent<Engine::CanvasRenderer>();
        // Size and sprite are copied from the icon, so each particle looks like it before
        // _particleScale is applied.
        rect.SetSizeDelta(iconRect.SizeDelta());
        object.Transform().SetLocalScale(particleScale_);
        Engine::Image& image = object.AddComponent<Engine::Image>();
        image.SetSprite(currencyIconImage_->GetSprite());
        // Particles in flight must not catch pointer input meant for the controls beneath them.
        image.SetRaycastTarget(false);
        CurrencyParticle& particle = object.AddComponent<CurrencyParticle>();
        particle.Init();
        particle.OnArrived.Add(*this, &CurrencyPanel::OnCurrencyParticleArrived);
        particle.SetTargetPosition(target);
        particles_.emplace_back(&particle);
    }
}

void CurrencyPanel::SetCurrencyAmount(int amount, bool instantly) {
    if (instantly) {
        // The instant form skips both punches, which suits setting a first value.
        currencyText_->SetPointsInstantly(amount);
        return;
    }
    currencyText_->SetPoints(amount);
    PunchIcon();
    PunchText();
}

void CurrencyPanel::PunchIcon() {
    Engine::Transform& icon = currencyIconImage_->Transform();
    // The icon's earlier tween is ended first, so quick successive changes do not leave two
    // punches working on one scale.
    Engine::Tweens::Kill(icon, true);
    Engine::Tweens::PunchScale(icon, Engine::Vector3::One() * punchIconRate_, kIconPunchDuration, kPunchVibrato,
                               kPunchElasticity);
}

void CurrencyPanel::PunchText() {
    Engine::Transform& text = currencyText_->Transform();
    Engine::Tweens::Kill(text, true);
    Engine::Tweens::PunchScale(text, Engine::Vector3::One() * punchTextRate_, kTextPunchDuration, kPunchVibrato,
                               kPunchElasticity);
}

void CurrencyPanel::GenerateCurrencyParticles(Engine::Vector2 spawnPosition) {
    if (!particleEnabled_) {
        return;
    }
    for (const Engine::Ref<CurrencyParticle>& particle : particles_) {
        // References that are no longer set are skipped, and the other particles still travel.
        if (particle) {
            particle->Travel(spawnPosition);
        }
    }
}

// Raised once per particle, so a burst of ten gives listeners ten calls.
void CurrencyPanel::OnCurrencyParticleArrived() { OnParticleArrived.Invoke(); }

}  // namespace Vesk::Helper::UI
