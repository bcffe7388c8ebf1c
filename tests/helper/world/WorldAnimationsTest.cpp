/*
 * Checks a set of small world components: choosing a field of view, looping a move, clamping a
 * position, facing away from the camera, scrolling a texture, bouncing and blinking. The tests
 * build objects in code, fill private settings through the registered field names, step the
 * runtime and compare the result with values worked out by hand. Runtime, random state and screen
 * size are shared by the whole process, so the fixture resets or restores them around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "helper/world/BounceAnimation.h"
#include "helper/world/CameraFOVAspectRatio.h"
#include "helper/world/LookAtEuler.h"
#include "helper/world/MaterialTiler.h"
#include "helper/world/PositionClamper.h"
#include "helper/world/RandomBlinkFadeLight.h"
#include "helper/world/SimpleMoveLoop1D.h"
#include "tests/support/TestEngine.h"

namespace Vesk::Helper::World {
namespace {

using Engine::GameObject;
using Engine::Runtime;
using Engine::Vector3;

class WorldAnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        // A fixed seed makes the random choices repeat from run to run, which the blinking test
        // needs for its counts to be stable.
        Engine::Random::InitState(7);
    }
    void TearDown() override {
        Engine::Testing::RestartEngine();
        // The field of view test changes the screen size, which would otherwise carry over into
        // later tests.
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }

    // Sets a designer-set field by its registered name, as a scene file would.
    template <class V, class C>
    static void Set(C& component, const std::string& field, V value) {
        // The value is written through an untyped address, so V has to be exactly the registered
        // type: an int literal for a float field fails the check below instead of being converted.
        // A failed assertion leaves only this helper, and the calling test goes on.
        const Engine::FieldAccessor<Engine::Component>* accessor = Engine::ComponentType::Of<C>().Fields().Find(field);
        ASSERT_NE(accessor, nullptr) << field;
        ASSERT_EQ(accessor->ValueType(), typeid(V)) << field;
        *static_cast<V*>(accessor->Address(component)) = value;
    }
};

TEST_F(WorldAnimationsTest, FieldOfViewFollowsTheFirstRatioAboveTheScreens) {
    struct Case {
        std::vector<float> fovs, ratios;
        float aspect;
        float expected;
    };
    const std::vector<Case> cases = {
        {{70, 60}, {0.5f, 0.6f}, 9.0f / 16.0f, 60},  // 0.5625: first above is 0.6
        {{70, 60}, {0.5f, 0.6f}, 9.0f / 19.5f, 70},  // below every ratio
        {{70, 60}, {0.5f, 0.6f}, 0.75f, 60},         // none above: the last one
        {{70, 60}, {0.5f, 0.6f}, 0.5f, 60},          // equal does not select
        {{}, {}, 0.5f, 45},                          // empty: unchanged
        {{70, 60}, {0.5f}, 0.4f, 45},                // lengths differ: unchanged
    };
    for (const Case& c : cases) {
        // The 45 passed last is the current field of view, and it comes back when the lists are
        // empty or differ in length.
        EXPECT_FLOAT_EQ(CameraFOVAspectRatio::ChooseFieldOfView(c.fovs, c.ratios, c.aspect, 45), c.expected)
            << "aspect " << c.aspect;
    }
}

TEST_F(WorldAnimationsTest, FieldOfViewIsSetOnceWhenTheObjectIsCreated) {
    Engine::Screen::SetSize(1080, 1920);
    GameObject& cameraObject = GameObject::Create("Camera");
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    GameObject& holder = GameObject::Create("Fov");
    // The holder stays inactive while its fields are filled, so the component starts up with the
    // camera and both lists in place once the object is activated.
    holder.SetActive(false);
    auto& chooser = holder.AddComponent<CameraFOVAspectRatio>();
    Set(chooser, "_camera", Engine::Ref<Engine::Camera>(camera));
    Set(chooser, "_fovs", std::vector<float>{70, 60});
    Set(chooser, "_ratios", std::vector<float>{0.5f, 0.6f});
    holder.SetActive(true);
    // 1080 / 1920 is 0.5625, and the first ratio above it is 0.6, which selects 60. No frame has
    // been stepped in between, so activation alone must set it.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60);
}

// Frames of 1/64 s, so that every duration below is a whole number of frames. Frame 1 starts the
// loop and its delay; the delay ends on the first frame at or after it (a later frame, also for
// no delay), which starts the move; a move of d / speed seconds ends that many frames later, on
// which the object jumps back and the next move starts at once.
TEST_F(WorldAnimationsTest, MoveLoopStepsEndOnTheFramesItsSpeedGives) {
    constexpr float kFrame = 1.0f / 64.0f;
    struct Case {
        const char* name;
        bool local;
        Vector3 offset;  // of the target from the start
        float speed, delay;
        std::vector<int> stepFrames;
    };
    // In the first case the 0.5 s delay is 32 frames and ends on frame 33; 10 units at speed 10
    // take 64 frames, giving 97, then 161 and 225. With no delay the move starts on frame 2, and
    // 32 frames later is 34.
    const std::vector<Case> cases = {
        {"1 s moves after a 0.5 s delay", false, {10, 0, 0}, 10, 0.5f, {97, 161, 225}},
        {"0.5 s moves at once", false, {10, 0, 0}, 20, 0.0f, {34, 66, 98}},
        {"2 s moves after a 0.25 s delay", false, {0, 0, -10}, 5, 0.25f, {145, 273}},
        {"local 0.5 s moves", true, {0, 8, 0}, 16, 0.0f, {34, 66, 98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        GameObject& parent = GameObject::Create("Track");
        // The parent is off the origin so that local and world positions differ by 100 in x. A
        // mover that mixed up the two would miss its target.
        parent.Transform().SetPosition({100, 0, 0});
        GameObject& object = GameObject::Create("Mover");
        object.Transform().SetParent(&parent.Transform());
        object.Transform().SetLocalPosition({0, 0, 0});
        auto& mover = object.AddComponent<SimpleMoveLoop1D>();
        const Vector3 start = c.local ? Vector3{0, 0, 0} : Vector3{100, 0, 0};
        // The target field holds a position in the chosen space, not an offset, so the offset is
        // added to the start.
        const Vector3 target = start + c.offset;
        Set(mover, "_targetPosition", target);
        Set(mover, "_moveSpeed", c.speed);
        Set(mover, "_delayDuration", c.delay);
        Set(mover, "_isLocalPos", c.local);
        const auto position = [&] {
            return c.local ? object.Transform().LocalPosition() : object.Transform().Position();
        };
        std::vector<int> steps;
        int frame = 0;
        mover.OnStepCompleted.AddListener([&] {
            steps.push_back(frame);
            EXPECT_EQ(position(), start) << "back at the start before the handlers run";
        });
        const float distance = c.offset.Magnitude();
        while (frame < c.stepFrames.back()) {
            // Counted before the step, so that a handler called during the step records the number
            // of the frame that is running.
            ++frame;
            Runtime::Step(kFrame);
            const bool lastMovingFrame =
                std::find(c.stepFrames.begin(), c.stepFrames.end(), frame + 1) != c.stepFrames.end();
            // True on the frame just before an expected step, when the object must be close to the
            // target but not on it yet. A constant-speed move of 32 frames would still have 1/32
            // of the way left, about 3 %, so the 1 % limit also requires the move to slow down at
            // its end.
            if (lastMovingFrame) {
                const float left = (target - position()).Magnitude();
                EXPECT_GT(left, 0.0f) << "frame " << frame;
                EXPECT_LT(left, distance * 0.01f) << "frame " << frame;
            }
        }
        EXPECT_EQ(steps, c.stepFrames);
        // The next move has begun on this frame but has not yet shifted the object.
        EXPECT_EQ(position(), start);
    }
}

TEST_F(WorldAnimationsTest, ClamperKeepsEachAxisInsideTheBoxOnlyWhileActive) {
    GameObject& object = GameObject::Create("Clamped");
    auto& clamper = object.AddComponent<PositionClamper>();
    Set(clamper, "_minPosition", Vector3{-1, 0, -5});
    Set(clamper, "_maxPosition", Vector3{1, 2, 5});
    object.Transform().SetPosition({3, -4, 2});
    Runtime::Step();
    EXPECT_EQ(object.Transform().Position(), (Vector3{3, -4, 2})) << "inactive by default";

    clamper.SetActive(true);
    Runtime::Step();
    // x is cut from 3 to 1 and y raised from -4 to 0, while z = 2 is already inside and stays.
    EXPECT_EQ(object.Transform().Position(), (Vector3{1, 0, 2}));
}

TEST_F(WorldAnimationsTest, LookAtEulerFacesAwayFromTheCameraAndKeepsItsRoll) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Engine::Camera>();
    cameraObject.Transform().SetPosition({0, 0, -10});
    GameObject& board = GameObject::Create("Board");
    board.Transform().SetPosition({10, 0, 0});
    board.Transform().SetEulerAngles({0, 0, 30});
    board.AddComponent<LookAtEuler>();
    Runtime::Step();
    const Vector3 angles = board.Transform().EulerAngles();
    // From the camera at (0, 0, -10) to the board at (10, 0, 0) the direction is (10, 0, 10), a
    // yaw of 45 degrees; facing the camera would give 225. Both are at the same height, so the
    // pitch is 0.
    EXPECT_NEAR(angles.y, 45.0f, 1e-3f);
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 30.0f, 1e-3f);
}

TEST_F(WorldAnimationsTest, TilerOffsetComesFromTheTotalTime) {
    GameObject& object = GameObject::Create("Sea");
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    auto& tiler = object.AddComponent<MaterialTiler>();
    tiler.SetScrollVelocity({0.5f, -1.0f});
    Runtime::RunSeconds(1.0);
    // The clock is read back instead of taken as exactly 1, because the offset is velocity times
    // game time and the frames may not add up to a round second.
    const float t = Engine::Time::GameTime();
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetTextureOffset("_MainTex").x, 0.5f * t);
    tiler.SetScrollVelocity({2.0f, 0.0f});
    Runtime::Step();
    // At about 1 s the offset goes from about 0.5 to about 2 in one frame. Adding up per frame
    // would have left it close to 0.5.
    EXPECT_FLOAT_EQ(renderer.GetMaterial().GetTextureOffset("_MainTex").x, 2.0f * Engine::Time::GameTime())
        << "a new velocity jumps, it is not accumulated";
}

TEST_F(WorldAnimationsTest, BounceGoesToTheAbsoluteHeightAndBackEndlessly) {
    GameObject& object = GameObject::Create("Bouncer");
    object.Transform().SetLocalPosition({0, 1, 0});
    object.AddComponent<BounceAnimation>();
    Runtime::Step();  // the first frame starts the tween
    Runtime::RunSeconds(0.25);
    // The way up takes 0.5 s, so 0.25 s is half of it. In-sine gives 1 - cos(pi / 4), about 0.293,
    // of the 1.24 rise, which puts y at about 1.363.
    EXPECT_NEAR(object.Transform().LocalPosition().y, 1.0f + 1.24f * (1.0f - std::cos(0.25f * 3.14159265f)), 1e-3f)
        << "in-sine half-way";
    Runtime::RunSeconds(0.25);
    // The top is the constant itself, not the start height plus the constant. The way down takes
    // another 0.5 s, and a second rise shows that the loop goes on.
    EXPECT_NEAR(object.Transform().LocalPosition().y, BounceAnimation::Height, 1e-3f);
    Runtime::RunSeconds(0.5);
    EXPECT_NEAR(object.Transform().LocalPosition().y, 1.0f, 1e-3f);
    Runtime::RunSeconds(0.5);
    EXPECT_NEAR(object.Transform().LocalPosition().y, BounceAnimation::Height, 1e-3f);
}

TEST_F(WorldAnimationsTest, BlinkingSpriteStartsInvisibleAndBlinksWithFixedDurations) {
    GameObject& object = GameObject::Create("Light");
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    auto& blink = object.AddComponent<RandomBlinkFadeLight>();
    // Without fading the alpha jumps straight between 0 and 1, which lets the loop below count lit
    // frames exactly.
    Set(blink, "_instantChange", true);
    Runtime::Step();
    EXPECT_FLOAT_EQ(sprite.Color().a, 0.0f);

    // Sample the alpha for 10 s: it only takes the values 0 and 1, and every lit stretch lasts
    // the same time, within [0.3, 1] s.
    std::vector<int> litRuns;
    int run = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Runtime::Step();
        const float alpha = sprite.Color().a;
        ASSERT_TRUE(alpha == 0.0f || alpha == 1.0f) << alpha;
        if (alpha == 1.0f) {
            ++run;
        } else if (run > 0) {
            // A run is stored when the light goes out, so one still lit at the end of the sampling
            // is left out and its cut-off length cannot fail the checks.
            litRuns.push_back(run);
            run = 0;
        }
    }
    ASSERT_GE(litRuns.size(), 3u);
    for (int lit : litRuns) {
        // The same duration can cover one frame more or less depending on where it starts between
        // frames. At 60 frames per second the limits below come to 17 and 61 frames.
        EXPECT_NEAR(lit, litRuns.front(), 1);
        EXPECT_GE(lit, 0.3 * 60 - 1);
        EXPECT_LE(lit, 1.0 * 60 + 1);
    }
}

}  // namespace
}  // namespace Vesk::Helper::World
