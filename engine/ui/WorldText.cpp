/*
 * Draws a text at a world position as flat letters facing the screen, shrinking with distance.
 * Enabling and disabling keep a shared list of live texts; Draw projects the position through the
 * main camera, lays the text out at a stepped size and scales it to the exact one.
 */
#include "engine/ui/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::vector<WorldText*>& EnabledTexts() {
    // Created on first use, so it exists whenever the first text registers.
    static std::vector<WorldText*> texts;
    return texts;
}

// Rasterised sizes: a few steps, so that a text moving in depth reuses a handful of atlases.
int RasterSize(float pixels) {
    static constexpr int Steps[] = {8, 12, 16, 24, 32, 48, 64, 96, 128};
    // Takes the first step that is large enough: 20 pixels gives 24. Anything above 128 uses 128
    // and is enlarged.
    for (const int step : Steps) {
        if (pixels <= static_cast<float>(step)) {
            return step;
        }
    }
    return Steps[std::size(Steps) - 1];
}

}  // namespace

void WorldText::Describe(FieldTable& table) {
    table.Add("text", &WorldText::text_)
        .Add("characterSize", &WorldText::characterSize_, FieldLimit::Above(0, 1e6))
        .Add("color", &WorldText::color_)
        .Add("anchor", &WorldText::anchor_);
}

const std::vector<WorldText*>& WorldText::Enabled() { return EnabledTexts(); }

void WorldText::OnEnable() { EnabledTexts().push_back(this); }

void WorldText::OnDisable() { std::erase(EnabledTexts(), this); }

void WorldText::Draw(UiDrawList& list) const {
    const Camera* camera = Camera::Main();
    const auto font = Font::Default();
    if (camera == nullptr || !font || text_.empty()) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(Transform().Position());
    // Written as a negation so that a NaN depth is rejected too.
    if (!(screen.z > camera->NearClipPlane()) || !std::isfinite(screen.x) || !std::isfinite(screen.y)) {
        return;
    }
    // Half the world height visible at that depth. At depth 10 with a 90 degree view it is 10, so
    // size 1 on 1000 pixels gives 50, rasterised at 64 and scaled by 0.78.
    const float halfHeight = screen.z * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float emPixels = characterSize_ * static_cast<float>(camera->PixelHeight()) / (2.0f * halfHeight);
    if (!(emPixels >= 1.0f)) {
        return;
    }
    TextSettings settings;
    settings.pixelSize = RasterSize(emPixels);
    settings.alignment = anchor_;
    settings.wrap = false;
    layout_.Build(*font, text_, settings);  // a zero box: the anchor is the point itself
    const float scale = emPixels / static_cast<float>(settings.pixelSize);
    layout_.AppendTo(list, {screen.x, screen.y}, scale, Color32(color_));
}

}  // namespace Engine
