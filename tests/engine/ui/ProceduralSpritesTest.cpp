/*
 * Checks the sprites that are generated in code: after RegisterAll, sprite and texture can be
 * found under the same name, and their alpha values have the expected shape.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/AssetRegistry.h"
#include "engine/ui/ProceduralSprites.h"

namespace Engine::UiTesting {
namespace {

TEST(ProceduralSpritesTest, ShapesHaveSoftEdgesAndAreRegisteredByName) {
    ProceduralSprites::RegisterAll();
    for (const std::string_view name : ProceduralSprites::Names) {
        SCOPED_TRACE(name);
        const auto sprite = AssetRegistry::Find<Sprite>(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Name(), name);
        EXPECT_EQ(AssetRegistry::Find<Texture>(name), sprite->GetTexture());
        // Pixels are counted by alpha: 0 is clear, 255 is solid, anything between is partial.
        int clear = 0;
        int partial = 0;
        int solid = 0;
        for (const Color32 pixel : sprite->GetTexture()->Pixels32()) {
            (pixel.a == 0 ? clear : pixel.a == 255 ? solid : partial) += 1;
        }
        if (name == "white") {
            // The plain white picture has to be solid throughout, so it is the one exception to
            // the soft-edge rule.
            EXPECT_EQ(clear + partial, 0);
        } else {
            EXPECT_GT(clear, 0);    // a shape, not a filled square
            EXPECT_GT(partial, 0);  // anti-aliased or fading edges
        }
    }
    EXPECT_EQ(ProceduralSprites::Make("no such picture"), nullptr);
}

TEST(ProceduralSpritesTest, HandPivotSitsAtTheFingerTip) {
    const auto hand = ProceduralSprites::Make("tutorial_hand");
    const Texture& texture = *hand->GetTexture();
    // The pivot is a fraction of the texture size: 0.5 on a width of 128 would give pixel 64. Rows
    // count upwards, so tipY - 4 is below the tip and Height() - 1 is the top row.
    const int tipX = static_cast<int>(hand->Pivot().x * static_cast<float>(texture.Width()));
    const int tipY = static_cast<int>(hand->Pivot().y * static_cast<float>(texture.Height()));
    EXPECT_GT(texture.GetPixel32(tipX, tipY - 4).a, 200);            // just below the pivot: the finger
    EXPECT_EQ(texture.GetPixel32(tipX, texture.Height() - 1).a, 0);  // above the tip: nothing
}

}  // namespace
}  // namespace Engine::UiTesting
