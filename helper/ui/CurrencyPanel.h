#pragma once
// A currency counter with its icon: punches both when the amount changes, and flies a burst of
// icon copies from a point of the screen to the canvas's top-right area.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "helper/ui/CurrencyParticle.h"
#include "helper/ui/SmoothNumberText.h"

namespace Vesk::Helper::UI {

class CurrencyPanel : public Engine::Component {
public:
    static void Describe(Engine::FieldTable& fields);

    // Instantly: shows amount at once, no punch. Otherwise counts to it and punches.
    void SetCurrencyAmount(int amount, bool instantly);
    void PunchIcon();
    void PunchText();
    // Sends every particle from spawnPosition (an anchored position beside the panel).
    void GenerateCurrencyParticles(Engine::Vector2 spawnPosition);

    const std::vector<Engine::Ref<CurrencyParticle>>& Particles() const { return particles_; }

    // Once per arriving particle.
    Engine::Event<> OnParticleArrived;

protected:
    void Start() override;

private:
    void CreateParticles();
    void OnCurrencyParticleArrived();

    Engine::Ref<SmoothNumberText> currencyText_;
    Engine::Ref<Engine::Image> currencyIconImage_;
    float punchIconRate_ = 0.05f;
    float punchTextRate_ = 0.1f;
    bool particleEnabled_ = true;
    int particleCount_ = 20;
    Engine::Vector3 particleScale_ = Engine::Vector3::One();
    Engine::Vector2 particleTargetOffset_;
    std::vector<Engine::Ref<CurrencyParticle>> particles_;
    Engine::Ref<Engine::RectTransform> rectTransform_;
};

}  // namespace Vesk::Helper::UI
