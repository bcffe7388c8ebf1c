#pragma once
// An on-screen frame-time readout, "16.7 ms (60 fps)", in dark blue at the screen's upper-left
// corner, its letters 4 % of the screen height tall. It smooths the unscaled frame time with an
// exponential moving average (weight 0.1 for the newest frame) and shows it through an overlay
// label on its object, added when the object has none; the label shows while this is enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/OverlayLabel.h"

namespace Vesk::Helper {

class FramePerSecond : public Engine::Component {
public:
    static constexpr float NewestFrameWeight = 0.1f;
    static constexpr Engine::Color TextColor{0.0f, 0.0f, 0.5f, 1.0f};

    // The smoothed frame time in seconds; 0 before the first frame.
    float DeltaTime() const { return deltaTime_; }

    // The readout of a smoothed frame time: milliseconds with one decimal and frames per second
    // with none, midpoints away from zero, in the current culture's digits. Reuses `text`'s
    // storage.
    static void WriteReadout(float deltaTime, std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    float deltaTime_ = 0.0f;
    Engine::Ref<Engine::OverlayLabel> label_;
    std::string text_;
};

}  // namespace Vesk::Helper
