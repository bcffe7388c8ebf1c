#include "helper/FramePerSecond.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "base/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"

namespace Vesk::Helper {
namespace {

// Room for the readout of any real frame time, so that refreshing never allocates.
constexpr std::size_t kReadoutCapacity = 64;

// The value with `decimals` (0 or 1) digits after the point, midpoints away from zero.
void AppendRounded(std::string& text, float value, int decimals, const Base::Culture& culture) {
    if (std::isnan(value)) {
        text.append(culture.NaNSymbol());
        return;
    }
    if (std::isinf(value)) {
        text.append(value > 0 ? culture.PositiveInfinitySymbol() : culture.NegativeInfinitySymbol());
        return;
    }
    // A float times 10 is exact in a double, so the rounding there finds the true midpoints.
    const double scale = decimals == 0 ? 1.0 : 10.0;
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    const std::size_t start = text.size();
    fmt::format_to(std::back_inserter(text), "{:.{}f}", rounded, decimals);
    if (const std::size_t point = text.find('.', start); point != std::string::npos) {
        text.replace(point, 1, culture.DecimalSeparator());
    }
}

}  // namespace

void FramePerSecond::Awake() {
    text_.reserve(kReadoutCapacity);
    Engine::OverlayLabel* label = GetComponent<Engine::OverlayLabel>();
    label_ = label != nullptr ? label : &GameObject().AddComponent<Engine::OverlayLabel>();
}

void FramePerSecond::OnEnable() {
    if (label_) {
        label_->SetEnabled(true);
    }
}

void FramePerSecond::OnDisable() {
    if (label_) {
        label_->SetEnabled(false);
    }
}

void FramePerSecond::Update() { deltaTime_ += (Engine::Time::UnscaledDeltaTime() - deltaTime_) * NewestFrameWeight; }

void FramePerSecond::LateUpdate() {
    if (!label_) {
        return;
    }
    const int height = Engine::Screen::Height();
    label_->SetOffset({0.0f, 0.0f});
    label_->SetFontSize(height * 4 / 100);
    label_->SetColor(TextColor);
    WriteReadout(deltaTime_, text_);
    label_->SetText(text_);
}

void FramePerSecond::WriteReadout(float deltaTime, std::string& text) {
    const Base::Culture& culture = Base::Culture::Current();
    text.clear();
    AppendRounded(text, deltaTime * 1000.0f, 1, culture);
    text.append(" ms (");
    AppendRounded(text, 1.0f / deltaTime, 0, culture);
    text.append(" fps)");
}

}  // namespace Vesk::Helper
