/*
 * Exercises the static helpers of GameUtility: random draws, angles, number text, screen and
 * canvas mapping, colours, grids, and key and UI lookup. Many tests are tables of inputs with
 * exact results, while random helpers are judged by counts or by their sorted content. Tests that
 * depend on the pointer or keys set them on a ProgrammaticInput and step the runtime before asking
 * the helper. The locale variables belong to the whole process, so a scoped object sets them and
 * puts them back.
 */
#include "helper/GameUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "base/Culture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/helper/HelperTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;

class GameUtilityTest : public HelperTest {
protected:
    // A camera at the origin looking along +Z.
    static Engine::Camera& MakeCamera(Vector3 position = Vector3::Zero()) {
        // The tag matters: helpers such as GetCanvasPositionFromWorldPosition take no camera
        // argument and depend on there being a main camera.
        GameObject& object = GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        object.Transform().SetPosition(position);
        return object.AddComponent<Engine::Camera>();
    }

    static std::vector<int> Sorted(std::vector<int> values) {
        std::sort(values.begin(), values.end());
        return values;
    }
};

TEST_F(GameUtilityTest, RandomIntExceptSkipsTheExcludedValuesUniformly) {
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[GameUtility::RandomIntExcept(5, {1, 3})];
    }
    // Has to come before the loop below, because counts[value] inserts a missing key and would
    // change the size.
    ASSERT_EQ(counts.size(), 3u);
    for (const int value : {0, 2, 4}) {
        SCOPED_TRACE(value);
        // 3000 draws over three values give 1000 each with a standard deviation of about 26, so a
        // tolerance of 100 leaves nearly four deviations.
        EXPECT_NEAR(counts[value], 1000, 100);
    }
    std::map<int, int> all;
    for (int i = 0; i < 500; ++i) {
        ++all[GameUtility::RandomIntExcept(5, {})];
    }
    // Five distinct keys from 0 to 4 show that the upper bound is exclusive and that an empty
    // exclusion list removes nothing.
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(all.begin()->first, 0);
    EXPECT_EQ(all.rbegin()->first, 4);
}

TEST_F(GameUtilityTest, RandomIntExceptReadsAnUnsortedListAsGiven) {
    // [c, 0] with c >= n stops at its first element: the plain draw from [0, n - 2).
    std::map<int, int> counts;
    for (int i = 0; i < 600; ++i) {
        ++counts[GameUtility::RandomIntExcept(5, {7, 0})];
    }
    // With n = 5 the draw covers 0, 1 and 2, and the 7 ends the walk through the list before any
    // shift. So even the listed 0 comes out: the exclusion relies on an ascending list.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.rbegin()->first, 2);
    EXPECT_EQ(GameUtility::RandomIntExcept(2, {5, 0}), 0) << "an empty draw range gives the lower bound";
}

// Results lie in [0, 360), so -10 comes back as 350. An angle outside the range goes to the nearer
// end around the circle: 200 is 170 degrees from 30 but 130 from 330, so it becomes 330. Full
// turns are removed first, as in 730 to 10, and a range such as 320..40 runs through zero.
TEST_F(GameUtilityTest, ClampAngleWorksOnTheCircle) {
    struct Case {
        float angle, min, max, expected;
    };
    for (const Case& c : {
             Case{350, -30, 30, 350},
             Case{40, -30, 30, 30},
             Case{200, -30, 30, 330},
             Case{-10, 0, 90, 0},
             Case{45, 0, 90, 45},
             Case{90, 0, 90, 90},
             Case{730, 0, 90, 10},
             Case{-725, -30, 30, 355},
             Case{100, 0, 90, 90},
             Case{320, 320, 40, 320},
         }) {
        SCOPED_TRACE(testing::Message() << c.angle << " in " << c.min << ".." << c.max);
        EXPECT_FLOAT_EQ(GameUtility::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
    // Floats near 360 are about 0.00003 apart, so adding 360 to this angle rounds to exactly 360.
    // That value must not be returned, because the range excludes it.
    const float tiny = GameUtility::ClampAngle(-1e-6f, -30, 30);
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 360.0f);
}

// Digits are cut, not rounded, and a suffixed number keeps three of them: 9999 gives 9.99K, 12345
// gives 12.3K and 123456 gives 123K. Negative values only lose their fraction and get no suffix,
// and -0.4 prints without a minus sign. NaN and both infinities give "0".
TEST_F(GameUtilityTest, FormatFloatToReadableStringCutsToThreeDigitsWithASuffix) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        const char* expected;
    };
    for (const Case& c : {
             Case{999.99f, "999"},
             Case{0.4f, "0"},
             Case{0.0f, "0"},
             Case{-0.4f, "0"},
             Case{-5.7f, "-5"},
             Case{-1234567.0f, "-1234567"},
             Case{1000.0f, "1.00K"},
             Case{1234.0f, "1.23K"},
             Case{9999.0f, "9.99K"},
             Case{12345.0f, "12.3K"},
             Case{100000.0f, "100K"},
             Case{123456.0f, "123K"},
             Case{999999.0f, "999K"},
             Case{1000000.0f, "1.00M"},
             Case{1234567.0f, "1.23M"},
             Case{1239999.9f, "1.24M"},
             Case{1234999.0f, "1.23M"},
             Case{12345678.0f, "12.3M"},
             Case{2500000000.0f, "2.50B"},
             Case{2147483647.0f, "2.14B"},
             Case{1e12f, "1.00T"},
             Case{1e15f, "1.00Q"},
             Case{1.5e17f, "150Q"},
             Case{1e11f, "100B"},
             Case{999999.9f, "999K"},
             Case{1e18f, "100Q"},
             Case{3.4e20f, "340Q"},
             Case{nan, "0"},
             Case{infinity, "0"},
             Case{-infinity, "0"},
         }) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GameUtility::FormatFloatToReadableString(c.value), c.expected);
    }
}

TEST_F(GameUtilityTest, CanvasPositionOfTheViewCentreIsZeroAndOfTheTopRightCornerHalfTheCanvas) {
    const Engine::Camera& camera = MakeCamera({0, 0, -5});
    GameObject& canvas = GameObject::Create("canvas");
    auto& rect = canvas.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta({800, 600});
    const Vector2 centre = GameUtility::GetCanvasPositionFromWorldPosition({0, 0, 20}, rect);
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    // The depth of 30 only picks a point on the ray through the corner. Canvas positions count
    // from the middle, so viewport 1 maps to (1 - 0.5) * 800 = 400 and (1 - 0.5) * 600 = 300.
    const Vector3 corner = camera.ViewportToWorldPoint({1, 1, 30});
    const Vector2 mapped = GameUtility::GetCanvasPositionFromWorldPosition(corner, rect);
    EXPECT_NEAR(mapped.x, 400.0f, 1e-2f);
    EXPECT_NEAR(mapped.y, 300.0f, 1e-2f);
}

TEST_F(GameUtilityTest, ScreenRatioAndAspectRatioFollowTheScreen) {
    MakeCamera();
    // The ratio is a fraction of the screen and not a pixel position, so a point straight ahead
    // gives one half on both axes.
    const Vector2 ratio = GameUtility::GetScreenRatioOfWorldPosition({0, 0, 10});
    EXPECT_NEAR(ratio.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ratio.y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(GameUtility::GetAspectRatio(), 1080.0f / 1920.0f);
}

TEST_F(GameUtilityTest, MouseWorldPositionAlwaysHasTheGivenDepth) {
    MakeCamera({0, 0, -10});
    Engine::ProgrammaticInput input;
    input.PointerMove({540, 960});
    // The pointer move has to pass through a frame before the helper is asked for the position.
    Engine::Runtime::Step();
    for (const float z : {0.0f, 7.5f, -3.0f}) {
        // The comparison is exact, so the depth must come through without any rounding from the
        // projection.
        EXPECT_EQ(GameUtility::MouseWorldPosition(z).z, z);
    }
}

// No camera is created here, so the lookup of the main one fails and has to raise an exception.
TEST_F(GameUtilityTest, MissingMainCameraIsAClearError) {
    GameObject& canvas = GameObject::Create("canvas");
    const auto& rect = canvas.AddComponent<Engine::RectTransform>();
    EXPECT_THROW(GameUtility::GetCanvasPositionFromWorldPosition({0, 0, 1}, rect), Engine::MissingReferenceException);
}

TEST_F(GameUtilityTest, AlphaChangesKeepTheColour) {
    GameObject& object = GameObject::Create("things");
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    GameUtility::ChangeAlphaSprite(sprite, 0.25f);
    EXPECT_EQ(sprite.Color(), Color(0.2f, 0.4f, 0.6f, 0.25f));

    auto& image = GameObject::Create("image").AddComponent<Engine::Image>();
    image.SetColor(Color(1.0f, 0.5f, 0.0f, 0.5f));
    // An alpha above 1 is stored as it is; a caller that needs the usual range must clamp it
    // first.
    GameUtility::ChangeAlphaImage(image, 1.5f);
    EXPECT_EQ(image.GetColor(), Color(1.0f, 0.5f, 0.0f, 1.5f)) << "no clamping";
    GameUtility::ChangeAlphaMaskableGraphic(image, 0.0f);
    EXPECT_EQ(image.GetColor(), Color(1.0f, 0.5f, 0.0f, 0.0f));

    auto& text = GameObject::Create("text").AddComponent<Engine::Text>();
    text.SetColor(Color(0.1f, 0.1f, 0.1f, 1.0f));
    GameUtility::ChangeAlphaText(text, 0.3f);
    EXPECT_EQ(text.GetColor(), Color(0.1f, 0.1f, 0.1f, 0.3f));
}

TEST_F(GameUtilityTest, BlendShapeIndexIsTheFirstExactMatch) {
    // The mesh is shared with the renderer, so the blend shapes added after SetSharedMesh are
    // visible through it.
    auto mesh = std::make_shared<Engine::Mesh>("face");
    mesh->SetGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {}, {0, 1, 2});
    auto& face = GameObject::Create("face").AddComponent<Engine::SkinnedMeshRenderer>();
    EXPECT_EQ(GameUtility::GetBSIndexByName(face, "Blink"), -1) << "no mesh";
    face.SetSharedMesh(mesh);
    EXPECT_EQ(GameUtility::GetBSIndexByName(face, "Blink"), -1) << "no blend shapes";
    for (const char* name : {"Smile", "Blink", "Blink"}) {
        // Each shape carries three deltas, one for each vertex of the triangle. The second "Blink"
        // at index 2 shows that the search stops at the first match, index 1.
        mesh->AddBlendShape({name, std::vector<Vector3>(3), {}});
    }
    EXPECT_EQ(GameUtility::GetBSIndexByName(face, "Blink"), 1);
    EXPECT_EQ(GameUtility::GetBSIndexByName(face, "blink"), -1);
}

TEST_F(GameUtilityTest, CameraTextureIsAScreenSizedSnapshotAndReleasesItsTarget) {
    Engine::Screen::SetSize(64, 32);
    Engine::Camera& camera = MakeCamera();
    // Nothing but the camera is created here, so the sampled pixel shows this background colour.
    // RGB24 stores no alpha, which is why it reads back as 255.
    camera.SetBackgroundColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    const Engine::Texture texture = GameUtility::GetCameraTexture(camera);
    EXPECT_EQ(texture.Width(), 64);
    EXPECT_EQ(texture.Height(), 32);
    EXPECT_EQ(texture.Format(), Engine::TextureFormat::RGB24);
    EXPECT_EQ(texture.GetPixel32(10, 10), Engine::Color32(255, 0, 0, 255));
    // The helper may not leave its temporary target on the camera or as the active one, or later
    // rendering would go there instead of to the screen.
    EXPECT_EQ(camera.TargetTexture(), nullptr);
    EXPECT_EQ(Engine::RenderTexture::Active(), nullptr);
}

TEST_F(GameUtilityTest, FloodFillFillsTheConnectedCellsOnly) {
    // Columns are x; the wall of 1s splits the grid.
    GameUtility::IntMatrix grid = {
        {0, 0, 1, 0},
        {0, 1, 0, 0},
        {1, 0, 0, 2},
    };
    GameUtility::FloodFillMatrix(grid, 0, 0, 0, 5);
    // The cell (1, 2) touches the filled (0, 1) only at a corner and keeps its 0, so the fill
    // spreads across edges and not diagonally.
    EXPECT_EQ(grid, (GameUtility::IntMatrix{{5, 5, 1, 0}, {5, 1, 0, 0}, {1, 0, 0, 2}}));
    GameUtility::FloodFillMatrix(grid, 2, 1, 0, 7);
    EXPECT_EQ(grid, (GameUtility::IntMatrix{{5, 5, 1, 7}, {5, 1, 7, 7}, {1, 7, 7, 2}}));
    // The grid has 3 columns of 4 cells, so the first four starts lie just outside each side. The
    // last, (2, 3), is inside but holds 2 and not the 7 to be replaced.
    for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{3, 0}, std::pair{0, 4}, std::pair{2, 3}}) {
        GameUtility::FloodFillMatrix(grid, x, y, 7, 9);
    }
    EXPECT_EQ(grid, (GameUtility::IntMatrix{{5, 5, 1, 7}, {5, 1, 7, 7}, {1, 7, 7, 2}}))
        << "outside the grid, or on another value, nothing is filled";
}

TEST_F(GameUtilityTest, FloodFillOfALargeGridFromACornerDoesNotOverflowTheStack) {
    // This makes 16 million cells. A fill that recursed once per cell could go millions of calls
    // deep, so pending cells have to be kept outside the call stack.
    constexpr int size = 4000;
    GameUtility::IntMatrix grid(size, std::vector<int>(size, 0));
    // A wall along column 2000 with a gap at the top, so the fill must turn round it.
    for (int y = 0; y < size - 1; ++y) {
        // The wall covers y from 0 to 3998 and leaves only (2000, 3999) open.
        grid[2000][static_cast<std::size_t>(y)] = 1;
    }
    GameUtility::FloodFillMatrix(grid, 0, 0, 0, 2);
    long long filled = 0;
    for (const auto& column : grid) {
        filled += std::count(column.begin(), column.end(), 2);
    }
    // All cells but the wall: 16000000 - 3999 = 15996001.
    EXPECT_EQ(filled, static_cast<long long>(size) * size - (size - 1));
    // This corner is beyond the wall, at the end away from the gap, so the fill reaches it only by
    // going up, through and down again.
    EXPECT_EQ(grid[size - 1][0], 2);
}

TEST_F(GameUtilityTest, PrintMatrixWritesRowsFromTheTop) {
    const Engine::LogCapture log;
    GameUtility::PrintMatrix({{1, 2}, {3, 4}, {5, 6}});
    ASSERT_EQ(log.Entries().size(), 1u);
    // The outer index is x, so each text line takes one y from every column, highest y first: 2 4
    // 6, then 1 3 5. Every number is followed by a space, and the whole matrix is one log entry.
    EXPECT_EQ(log.Entries()[0].message, "2 4 6 \r\n1 3 5 \r\n");
}

TEST_F(GameUtilityTest, RandomArraysArePermutations) {
    // The arguments are a start and a count, not two bounds: (10, 6) gives 10 to 15, and (-2, 5)
    // below gives -2 to 2. Sorting removes the random order, so a duplicate or a gap would show.
    const std::vector<int> nonRepeating = GameUtility::GetNonRepeatingArray(10, 6);
    EXPECT_THAT(Sorted(nonRepeating), ElementsAre(10, 11, 12, 13, 14, 15));
    const std::vector<int> ordered = GameUtility::GetRandomOrderedIntArray(-2, 5);
    EXPECT_THAT(Sorted(ordered), ElementsAre(-2, -1, 0, 1, 2));
    std::vector<std::string> words = {"a", "b", "c", "d", "e", "f", "g", "h"};
    bool moved = false;
    // A fair shuffle of eight words leaves them in order once in 40320 times. Up to five tries
    // make a chance failure practically impossible.
    for (int i = 0; i < 5 && !moved; ++i) {
        GameUtility::Shuffle(words);
        moved = !std::is_sorted(words.begin(), words.end());
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(GameUtility::GetNonRepeatingArray(0, 0).empty());
}

TEST_F(GameUtilityTest, RandomSignsTakeBothValues) {
    std::map<int, int> zeroOne;
    std::map<int, int> sign;
    // With 200 fair draws, the chance of missing one of two values is negligible.
    for (int i = 0; i < 200; ++i) {
        ++zeroOne[GameUtility::RandomOneOrZero()];
        ++sign[GameUtility::RandomMinusOrPlus()];
    }
    EXPECT_EQ(zeroOne.size(), 2u);
    EXPECT_EQ(sign.size(), 2u);
    // Together with the size of 2 this rules out a sign of 0.
    EXPECT_TRUE(sign.contains(-1) && sign.contains(1));
}

// Channels are scaled to 255 and cut before they are compared, and a difference equal to the
// threshold still matches. 0.5 gives 127 and 0.505 gives 128, a difference of 1, while 0.51 gives
// 130, which is 3 away and fails with threshold 2. Alpha counts too: 0.99 gives 252, 3 below 255.
TEST_F(GameUtilityTest, ApproximatelyColorComparesTruncatedChannels) {
    struct Case {
        Color a, b;
        int threshold;
        bool expected;
    };
    for (const Case& c : {
             Case{Color(1, 1, 1, 1), Color(1, 1, 1, 1), 0, true},
             Case{Color(0.5f, 0, 0, 1), Color(0.505f, 0, 0, 1), 1, true},
             Case{Color(0.5f, 0, 0, 1), Color(0.51f, 0, 0, 1), 2, false},
             Case{Color(0, 0, 0, 1), Color(0, 0, 0, 0.99f), 3, true},
             Case{Color(0, 0, 0, 1), Color(0, 0, 0, 0.9f), 5, false},
         }) {
        EXPECT_EQ(GameUtility::ApproximatelyColor(c.a, c.b, c.threshold), c.expected);
    }
}

TEST_F(GameUtilityTest, PressedKeyIsTheFirstInKeyCodeOrder) {
    Engine::ProgrammaticInput input;
    Engine::Runtime::Step();
    EXPECT_EQ(GameUtility::GetPressedKey(), std::nullopt);
    input.KeyDown(Engine::KeyCode::Space);
    input.KeyDown(Engine::KeyCode::B);
    Engine::Runtime::Step();
    // Space went down first, yet B is returned, so the order of the presses does not count.
    EXPECT_EQ(GameUtility::GetPressedKey(), Engine::KeyCode::B);
    Engine::Runtime::Step();
    EXPECT_EQ(GameUtility::GetPressedKey(), std::nullopt) << "held keys are not pressed again";
}

TEST_F(GameUtilityTest, GeometryHelpers) {
    EXPECT_EQ(GameUtility::GetDetailedVector3String({1.5f, -2.0f, 0.25f}), "1.5 -2 0.25");
    // The segments are 5 and 2 long. A single point, as in the next check, has no segment and
    // gives 0.
    EXPECT_FLOAT_EQ(GameUtility::CalculateLengthOfPath({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.0f);
    EXPECT_FLOAT_EQ(GameUtility::CalculateLengthOfPath({{5, 5, 5}}), 0.0f);
    // Heights are ignored, leaving the offsets 3 and 4.
    EXPECT_FLOAT_EQ(GameUtility::DistanceXZ({0, 100, 0}, {3, -50, 4}), 5.0f);
    EXPECT_FLOAT_EQ(GameUtility::DirectionToAngle({0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(GameUtility::DirectionToAngle({-1, 0}), 180.0f);
    // On the XZ plane the second point lies 2 units along +Z from the first, and angles here run
    // from +X towards +Z.
    EXPECT_FLOAT_EQ(GameUtility::GetAngleFromTwoPoints({1, 0, 1}, {1, 9, 3}), 90.0f);
    const Vector3 east = GameUtility::DegreeToVector3(90.0f);
    EXPECT_NEAR(east.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(east.z, 1.0f);
    EXPECT_EQ(GameUtility::RadianToVector3(0.0f), Vector3(1, 0, 0));
    const Vector3 look = GameUtility::GetLookAtEulerAngles({0, 0, 0}, {5, 0, 0});
    // Yaw counts the other way, from +Z towards +X, so looking along +X is 90 here although the
    // angle helpers above call that direction 0.
    EXPECT_NEAR(look.y, 90.0f, 1e-3f);
    EXPECT_NEAR(look.x, 0.0f, 1e-3f);
}

// Sets the locale variables the device language is read from, for its lifetime.
class ScopedDeviceLocale {
public:
    // Sets all three variables, because LC_ALL overrides LC_MESSAGES and that overrides LANG; an
    // inherited value left in place could win over the wanted one. Each old value is copied before
    // it is overwritten, since the pointer from getenv may not outlive the change.
    explicit ScopedDeviceLocale(const char* locale) {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::setenv(name, locale, 1);
        }
    }
    ~ScopedDeviceLocale() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            // A variable that was unset is removed again, because an empty one is not the same as
            // none.
            if (saved_[i]) {
                ::setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(kVariables[i]);
            }
        }
    }
    // A copy would restore the old environment a second time, possibly while another locale is in
    // force.
    ScopedDeviceLocale(const ScopedDeviceLocale&) = delete;
    ScopedDeviceLocale& operator=(const ScopedDeviceLocale&) = delete;

private:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Runs parallel to kVariables: entry i holds the old value of name i, or nothing if it was
    // unset.
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(GameUtilityTest, IsStringLetterUpperCasesByTheDeviceLanguage) {
    struct Case {
        const char* text;
        bool expected;
    };
    const ScopedDeviceLocale english("en_US.UTF-8");
    // The upper-cased text has to be an unbroken piece of the alphabet from A to Z, which is why
    // "abc" passes and "ac" does not. Empty text passes as well.
    for (const Case& c : {Case{"a", true}, Case{"Q", true}, Case{"", true}, Case{"abc", true}, Case{"ac", false},
                          Case{"1", false}, Case{"é", false}, Case{"i", true}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameUtility::IsStringLetter(c.text), c.expected);
    }
    {
        const Base::ScopedCulture turkishNumbers(Base::Culture::Get("tr-TR"));
        EXPECT_TRUE(GameUtility::IsStringLetter("i")) << "the number format does not decide";
    }
    for (const char* locale : {"tr_TR.UTF-8", "az_AZ.UTF-8"}) {
        SCOPED_TRACE(locale);
        // Lives inside the scope of the English locale, so each pass puts that one back, and the
        // outer object finally restores the original environment.
        const ScopedDeviceLocale turkic(locale);
        EXPECT_FALSE(GameUtility::IsStringLetter("i")) << "upper-cases to a dotted capital I";
        EXPECT_FALSE(GameUtility::IsStringLetter("hij"));
        EXPECT_TRUE(GameUtility::IsStringLetter("a"));
    }
}

TEST_F(GameUtilityTest, UIElementOnMouseIsTheFirstHitWithTheTagOrName) {
    GameObject& canvasObject = GameObject::Create("canvas");
    canvasObject.AddComponent<Engine::Canvas>();
    const auto& raycaster = canvasObject.AddComponent<Engine::GraphicRaycaster>();
    const auto element = [&](const char* name, const char* tag) -> Engine::RectTransform& {
        GameObject& object = GameObject::Create(name);
        object.SetTag(tag);
        object.Transform().SetParent(&canvasObject.Transform());
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({400, 400});
        // The image gives the raycaster a graphic to hit.
        object.AddComponent<Engine::Image>();
        return rect;
    };
    const Engine::RectTransform& below = element("below", "Slot");
    const Engine::RectTransform& above = element("above", "Card");
    Engine::ProgrammaticInput input;
    input.PointerMove({540, 960});
    Engine::Runtime::Step();
    // Both 400-pixel squares lie under the pointer, with "above" on top. Finding "below" shows
    // that the search goes on past hits that do not match.
    EXPECT_EQ(GameUtility::GetUIElementOnMouse(raycaster, "Slot"), &below);
    EXPECT_EQ(GameUtility::GetUIElementOnMouse(raycaster, "Card"), &above);
    EXPECT_EQ(GameUtility::GetUIElementOnMouse(raycaster, "Other"), nullptr);
    EXPECT_EQ(GameUtility::GetUIElementOnMouseByName(raycaster, "below"), &below);
    // Far outside both squares there is no hit at all, and the result is null just as for an
    // unknown tag.
    input.PointerMove({10, 10});
    Engine::Runtime::Step();
    EXPECT_EQ(GameUtility::GetUIElementOnMouseByName(raycaster, "below"), nullptr);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
