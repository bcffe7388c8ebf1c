/*
 * Checks two image effects: a two-pixel gradient texture and a light that fades or blinks. The
 * gradient tests need no frames, since SetColors builds the texture and hands it to the RawImage
 * on the same object during the call. The light is driven by time: its fields are set first, one
 * frame starts it, and the alpha is then sampled at absolute game times that include that first
 * 0.01 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "helper/ui/GradientRawImage.h"
#include "helper/ui/RandomBlinkFadeLightUI.h"
#include "tests/helper/HelperTestSupport.h"
#include "tests/helper/ui/UITestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::GameObject;

class UIEffectsTest : public HelperTest {};

TEST_F(UIEffectsTest, TheGradientIsABottomAndATopPixelFilteredAndClamped) {
    GameObject& object = GameObject::Create("Gradient");
    auto& raw = object.AddComponent<Engine::RawImage>();
    auto& gradient = object.AddComponent<UI::GradientRawImage>();
    EXPECT_EQ(raw.GetTexture(), nullptr) << "nothing before the first SetColors";
    // Transparent red over opaque blue: red, blue and alpha all differ between the rows, so
    // swapped rows or a dropped alpha would show in the pixel checks.
    const Color top(1, 0, 0, 0);
    const Color bottom(0, 0, 1, 1);
    gradient.SetColors(top, bottom);
    EXPECT_EQ(gradient.GetTopColor(), top);
    EXPECT_EQ(gradient.GetBottomColor(), bottom);
    const std::shared_ptr<Engine::Texture>& texture = raw.GetTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, gradient.backgroundTexture);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Filter(), Engine::FilterMode::Bilinear);
    // With bilinear filtering, a repeating texture would blend the top colour into the bottom edge
    // and the reverse; clamping keeps both ends pure.
    EXPECT_EQ(texture->Wrap(), Engine::TextureWrapMode::Clamp);
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0, 0, 255, 255)) << "the lower row is the bottom colour";
    EXPECT_EQ(texture->GetPixel32(0, 1), Color32(255, 0, 0, 0)) << "transparent at the top";
}

TEST_F(UIEffectsTest, EachSetColorsMakesANewTextureAndReleasesTheOldOne) {
    GameObject& object = GameObject::Create("Gradient");
    auto& raw = object.AddComponent<Engine::RawImage>();
    auto& gradient = object.AddComponent<UI::GradientRawImage>();
    gradient.SetColors(Color::White(), Color::Black());
    std::weak_ptr<Engine::Texture> first = raw.GetTexture();
    // Copies the pixels because the loop below frees this texture. The iterators outlive the
    // temporary pointers from lock() since the RawImage still owns the texture here.
    const auto firstPixels = std::vector<Color32>(first.lock()->Pixels32().begin(), first.lock()->Pixels32().end());
    for (int i = 0; i < 1000; ++i) {
        gradient.SetColors(Color::White(), Color::Black());
    }
    EXPECT_TRUE(first.expired());
    // Two owners: the RawImage and the component's public backgroundTexture. A higher count would
    // mean that something else still holds on to textures.
    EXPECT_EQ(raw.GetTexture().use_count(), 2) << "the image and the component's last texture, nothing else";
    const auto pixels = raw.GetTexture()->Pixels32();
    EXPECT_EQ(std::vector<Color32>(pixels.begin(), pixels.end()), firstPixels) << "the same picture";
}

// Builds one light per test and reads its alpha from the image beside it.
class BlinkTest : public HelperTest {
protected:
    // Fade and wait are in seconds. The fields are written after the component is added, so they
    // must be in place before the first Step, when the light starts and, if randomized, draws its
    // own durations.
    UI::RandomBlinkFadeLightUI& MakeBlink(bool instant, bool randomized, float fade, float wait) {
        GameObject& object = GameObject::Create("Light");
        image_ = &object.AddComponent<Engine::Image>();
        auto& blink = object.AddComponent<UI::RandomBlinkFadeLightUI>();
        SetField(blink, "_instantChange", instant);
        SetField(blink, "_randomized", randomized);
        SetField(blink, "_fadeDuration", fade);
        SetField(blink, "_waitDuration", wait);
        return blink;
    }
    float Alpha() const { return image_->GetColor().a; }

    Engine::Image* image_ = nullptr;
};

// Fading with no wait: in for 0.3 s, out for 0.3 s, again and again.
TEST_F(BlinkTest, AFadeWithoutWaitCyclesEverySixTenthsOfASecond) {
    MakeBlink(false, false, 0.3f, 0.0f);
    Engine::Runtime::Step(kUiFrame);
    EXPECT_LT(Alpha(), 0.2f) << "starts invisible";
    for (int cycle = 0; cycle < 3; ++cycle) {
        const double start = 0.6 * cycle;
        // Started at 0.01 s, the light peaks at 0.31 s and is dark at 0.61 s, then every 0.6 s
        // again. Each sample comes about 0.02 s after the turn, where a steady fade is near 0.93
        // or 0.07. Three cycles would also reveal a drift that adds up from fade to fade.
        RunUntil(start + 0.33);
        EXPECT_GT(Alpha(), 0.9f) << "cycle " << cycle << " at its peak";
        RunUntil(start + 0.63);
        EXPECT_LT(Alpha(), 0.15f) << "cycle " << cycle << " dark again";
    }
}

// Started at the first frame (0.01 s): visible from 0.21 s for 0.5 s, invisible for 0.2 s.
TEST_F(BlinkTest, ABlinkSwitchesAtOnceAndWaitsInvisible) {
    MakeBlink(true, false, 0.5f, 0.2f);
    Engine::Runtime::Step(kUiFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Samples keep at least 0.02 s from the switches at 0.21, 0.71 and 0.91 s, so a frame of delay
    // cannot flip the result.
    RunUntil(0.25);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunUntil(0.65);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunUntil(0.75);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunUntil(0.88);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "waiting invisible";
    RunUntil(0.93);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(BlinkTest, RandomizedDurationsAreDrawnOnceIntoTheFields) {
    UI::RandomBlinkFadeLightUI& blink = MakeBlink(false, true, 5.0f, 5.0f);
    Engine::Runtime::Step(kUiFrame);
    const float fade = blink.FadeDuration();
    const float wait = blink.WaitDuration();
    // Both fields were set to 5 beforehand; after one frame they must lie within the component's
    // own limits.
    for (float drawn : {fade, wait}) {
        EXPECT_GE(drawn, UI::RandomBlinkFadeLightUI::MinDuration);
        EXPECT_LE(drawn, UI::RandomBlinkFadeLightUI::MaxDuration);
    }
    RunUntil(5.0);
    // Compared exactly on purpose: the durations are kept for the light's whole run, so five
    // seconds later they must be the same floats and not a fresh draw.
    EXPECT_EQ(blink.FadeDuration(), fade);
    EXPECT_EQ(blink.WaitDuration(), wait);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
