/*
 * Checks the CPU side of textures: pixel reads and writes at and beyond the edges, formats, size
 * checks, and copying from the active render target, then how sprites derive size and texture
 * coordinates. Pixel writes change only the stored pixels; Apply must follow to raise the version
 * that marks the GL copy stale. RenderTexture::SetActive sets state shared by the whole program,
 * which ReadPixels reads from.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Exceptions.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// A 4 x 2 texture whose pixel (x, y) has red = x and green = y.
Texture MakeGradient(TextureWrapMode wrap) {
    Texture texture(4, 2);
    texture.SetWrap(wrap);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture.SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255));
        }
    }
    return texture;
}

TEST(TextureTest, ReadsOutsideTheImageClampOrWrap) {
    struct Case {
        TextureWrapMode wrap;
        int x, y;
        int expectedX, expectedY;
    };
    // On the 4 x 2 image Clamp takes (9, 5) to the last pixel (3, 1), while Repeat takes (5, 2) to
    // (1, 0). Repeat at (-1, -1) must give (3, 1); a plain % would leave -1 there.
    const std::vector<Case> cases = {
        {TextureWrapMode::Clamp, 2, 1, 2, 1},    {TextureWrapMode::Clamp, -3, 0, 0, 0},
        {TextureWrapMode::Clamp, 9, 5, 3, 1},    {TextureWrapMode::Repeat, 5, 2, 1, 0},
        {TextureWrapMode::Repeat, -1, -1, 3, 1},
    };
    for (const Case& c : cases) {
        const Texture texture = MakeGradient(c.wrap);
        const Color32 pixel = texture.GetPixel32(c.x, c.y);
        EXPECT_EQ(pixel.r, c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(pixel.g, c.expectedY) << c.x << "," << c.y;
    }
}

TEST(TextureTest, WritesOutsideTheImageAreIgnored) {
    Texture texture = MakeGradient(TextureWrapMode::Clamp);
    const std::vector<Color32> before(texture.Pixels32().begin(), texture.Pixels32().end());
    // Column 4 is the first one past the right edge. The texture is set to Clamp, so this also
    // shows that the wrap mode bends reads only: a clamped write would have changed pixel (3, 0).
    texture.SetPixel32(4, 0, Color32(9, 9, 9, 9));
    texture.SetPixel32(0, -1, Color32(9, 9, 9, 9));
    EXPECT_EQ(std::vector<Color32>(texture.Pixels32().begin(), texture.Pixels32().end()), before);
}

TEST(TextureTest, RgbTexturesStayOpaque) {
    Texture texture(2, 2, TextureFormat::RGB24);
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(0, 0, 0, 255));
    // Alpha 0 goes in and 255 must come out. The bulk SetPixels32 below has to force it in the
    // same way as the single-pixel path.
    texture.SetPixel(1, 1, Color(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(texture.GetPixel32(1, 1), Color32(255, 0, 0, 255));
    const std::vector<Color32> clear(4, Color32(1, 2, 3, 0));
    texture.SetPixels32(clear);
    EXPECT_EQ(texture.GetPixel32(0, 1), Color32(1, 2, 3, 255));
}

TEST(TextureTest, BadSizesAndPixelCountsThrow) {
    EXPECT_THROW(Texture(0, 4), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(Texture(4, -1), Base::ArgumentOutOfRangeException);
    Texture texture(2, 2);
    // A 2 x 2 texture needs exactly four pixels, so three are refused.
    const std::vector<Color32> three(3);
    EXPECT_THROW(texture.SetPixels32(three), Base::ArgumentException);
    EXPECT_THROW(RenderTexture(2, 2, 8), Base::ArgumentOutOfRangeException);
}

TEST(TextureTest, ApplyMarksTheGlCopyStale) {
    Texture texture(2, 2);
    const auto before = texture.Version();
    texture.SetPixel32(0, 0, Color32(1, 1, 1, 1));
    // Writing alone must not raise the version, so many pixels can be changed before one Apply
    // announces them all.
    EXPECT_EQ(texture.Version(), before);
    texture.Apply();
    EXPECT_GT(texture.Version(), before);
}

TEST(TextureTest, ReadPixelsCopiesTheOverlapFromTheActiveTarget) {
    Texture texture(3, 3);
    EXPECT_THROW(texture.ReadPixels(Rect(0, 0, 1, 1), 0, 0), Base::InvalidOperationException);
    {
        // The inner scope destroys the target while it is still active, which the check after the
        // block depends on.
        RenderTexture source(2, 2, 0);
        source.Pixels().SetPixel32(0, 0, Color32(10, 0, 0, 255));
        source.Pixels().SetPixel32(1, 1, Color32(11, 0, 0, 255));
        RenderTexture::SetActive(&source);
        // The source rectangle sticks out of the 2 x 2 source; the destination of the 3 x 3 one.
        texture.ReadPixels(Rect(0, 0, 3, 3), 1, 1);
        // Source (0, 0) lands on (1, 1), and source (1, 1) on (2, 2), the last pixel of the
        // destination. Pixel (0, 0) lies outside the copied area and keeps its 0.
        EXPECT_EQ(texture.GetPixel32(1, 1).r, 10);
        EXPECT_EQ(texture.GetPixel32(2, 2).r, 11);
        EXPECT_EQ(texture.GetPixel32(0, 0).r, 0);
    }
    // A destroyed target is no longer active.
    EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST(SpriteTest, SizeAndTextureCoordinatesComeFromTheRectangle) {
    auto texture = std::make_shared<Texture>(200, 100);
    const auto whole = Sprite::Create(texture);
    // Without a given density a sprite has 100 pixels to the unit: 200 x 100 pixels make 2 x 1
    // units.
    EXPECT_FLOAT_EQ(whole->Size().x, 2.0f);
    EXPECT_FLOAT_EQ(whole->Size().y, 1.0f);
    // 100 pixels at 50 to the unit are 2 units wide. Texture coordinates are fractions of the
    // whole texture: 50 / 200 = 0.25 to 150 / 200 = 0.75 across, and 50 / 100 = 0.5 at the top.
    const auto part = Sprite::Create(texture, Rect(50, 0, 100, 50), {0.5f, 0.0f}, 50.0f);
    EXPECT_FLOAT_EQ(part->Size().x, 2.0f);
    EXPECT_FLOAT_EQ(part->UvMin().x, 0.25f);
    EXPECT_FLOAT_EQ(part->UvMax().x, 0.75f);
    EXPECT_FLOAT_EQ(part->UvMax().y, 0.5f);
    EXPECT_THROW(Sprite::Create(nullptr), Base::ArgumentNullException);
}

}  // namespace
}  // namespace Engine
