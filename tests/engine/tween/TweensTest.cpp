/*
 * Starts tweens on transforms, components and UI elements, runs the engine frame by frame and
 * checks the values, handles and kill counts that result. A typical test creates objects in a
 * freshly reset world, calls a Tweens shortcut, advances time through Frames and compares the
 * property with its expected value. The small components defined first observe this from inside
 * the loop: they sample positions, hold tweenable values, act at a chosen game time or await a
 * tween. World, clock and tween runner are global, so table-driven tests call SetUp again for each
 * case; otherwise tweens and elapsed time would leak from one case into the next.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

// Tweens of scene objects, run by the frame loop.
class TweensTest : public ::testing::Test {
protected:
    // Runs before each test and is also called by hand inside case loops. The tests rely on game
    // time starting again at zero, since they compare absolute times such as 0.5 and 1.0.
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Engine::Testing::RestartEngine(); }

    // The default step of 0.25 is exact in binary, so sums of steps hit 0.5 and 1.0 without
    // rounding error. Four default frames make one second, the length of most tweens here.
    static void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) {
            Runtime::Step(dt);
        }
    }
};

// Reads a transform's local X position in Update and LateUpdate.
class PositionProbe : public Component {
public:
    // One entry is added per frame, so index i of both vectors belongs to the same frame and the
    // two can be compared to see what happened between the phases.
    std::vector<float> inUpdate;
    std::vector<float> inLateUpdate;

protected:
    void Update() override { inUpdate.push_back(Transform().LocalPosition().x); }
    void LateUpdate() override { inLateUpdate.push_back(Transform().LocalPosition().x); }
};

// A component with a colour and a brightness, as lights, images and texts have.
class Lamp : public Component {
public:
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }

private:
    // The channels differ from one another, and red, green and blue from the alpha target of 0, so
    // a tween that touched the wrong channel would show.
    Color tint_{1.0f, 0.5f, 0.25f, 1.0f};
    float intensity_ = 0.0f;
};

// Runs an action once, in its Update, at the first frame whose game time reaches `at`.
class Scheduled : public Component {
public:
    std::function<void()> action;
    double at = 0.0;

protected:
    void Update() override {
        // The check on `action` comes first because an emptied std::function must not be called.
        // With a step of 0.25 and `at` 0.5, the action runs in the second frame.
        if (action && Time::GameTimeAsDouble() >= at) {
            // The member is emptied before the call, so the action cannot run a second time even
            // if it throws or leads back into this component.
            std::exchange(action, nullptr)();
        }
    }
};

// Waits for a tween from a routine and notes the game time at which it went on.
class Waiter : public Component {
public:
    // Stays at -1 until the routine gets past its await, which tells "not resumed" apart from a
    // resumption at time zero.
    double resumedAt = -1.0;

    void Wait(Tween tween) { StartRoutine(WaitFor(tween)); }

private:
    // The handle is taken by value because the coroutine outlives the call to Wait: a reference to
    // the caller's temporary would dangle after the first suspension.
    Routine WaitFor(Tween tween) {
        co_await tween;
        resumedAt = Time::GameTimeAsDouble();
    }
};

// Sixty steps of 1/60 s make up the one-second tween. After 59 the move must be short of its end
// and still active; the sixtieth must both place the object on the target and end the tween.
TEST_F(TweensTest, MoveReachesItsEndAtTheFrameWhoseGameTimeReachesOneSecond) {
    Engine::Transform& transform = GameObject::Create("mover").Transform();
    Tween tween = Tweens::Move(transform, {3.0f, 0.0f, 0.0f}, 1.0f);
    Frames(59, 1.0f / 60.0f);
    EXPECT_LT(transform.Position().x, 3.0f);
    EXPECT_TRUE(tween.IsActive());
    Frames(1, 1.0f / 60.0f);
    EXPECT_EQ(transform.Position(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, TweensAdvanceAfterUpdateAndBeforeLateUpdate) {
    GameObject& object = GameObject::Create("probe");
    auto& probe = object.AddComponent<PositionProbe>();
    // Linear easing makes the steps countable: 4 units in one second are 1 unit per frame. Frame
    // one reads 0 in Update and 1 in LateUpdate, frame two reads 1 and then 2.
    Tweens::LocalMoveX(object.Transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(probe.inUpdate, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(probe.inLateUpdate, (std::vector<float>{1.0f, 2.0f}));
}

// Each row starts one shortcut on an identical child and lists the local position and scale
// expected after a second. Both are compared, so a shortcut that disturbs the other property or
// another axis fails too.
TEST_F(TweensTest, EachShortcutActsOnItsOwnValue) {
    struct Case {
        const char* name;
        std::function<Tween(Engine::Transform&)> start;
        Vector3 localPosition;
        Vector3 localScale;
    };
    // The object sits at local (1, 1, 1) under a parent at (10, 0, 0).
    const Case cases[] = {
        {"Move",
         [](auto& t) {
             // Move takes a world position, while the table holds local ones: world (10, 0, 5)
             // minus the parent's (10, 0, 0) gives (0, 0, 5). In the same way MoveX to world 12
             // ends at local 2, with y and z left at 1.
             return Tweens::Move(t, {10.0f, 0.0f, 5.0f}, 1.0f);
         },
         {0.0f, 0.0f, 5.0f},
         Vector3::One()},
        {"MoveY", [](auto& t) { return Tweens::MoveY(t, 3.0f, 1.0f); }, {1.0f, 3.0f, 1.0f}, Vector3::One()},
        {"MoveX", [](auto& t) { return Tweens::MoveX(t, 12.0f, 1.0f); }, {2.0f, 1.0f, 1.0f}, Vector3::One()},
        {"LocalMove",
         [](auto& t) {
             // Here the target is already relative to the parent, so it is expected back
             // unchanged; under the parent's offset a world move would end at x = -8 instead.
             return Tweens::LocalMove(t, {2.0f, 3.0f, 4.0f}, 1.0f);
         },
         {2.0f, 3.0f, 4.0f},
         Vector3::One()},
        {"LocalMoveZ", [](auto& t) { return Tweens::LocalMoveZ(t, -1.0f, 1.0f); }, {1.0f, 1.0f, -1.0f}, Vector3::One()},
        {"Scale",
         [](auto& t) {
             return Tweens::Scale(t, {2.0f, 3.0f, 4.0f}, 1.0f);
         },
         {1.0f, 1.0f, 1.0f},
         {2.0f, 3.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SetUp();
        GameObject& parent = GameObject::Create("parent");
        parent.Transform().SetPosition({10.0f, 0.0f, 0.0f});
        Engine::Transform& transform = GameObject::Create("child").Transform();
        transform.SetParent(&parent.Transform(), false);
        transform.SetLocalPosition({1.0f, 1.0f, 1.0f});
        // The returned handle is dropped on purpose of the test's needs: the tween runs on without
        // it, because the frame loop drives it.
        c.start(transform);
        Frames(4);
        // Positions are compared with a tolerance because the world-space rows pass through the
        // parent's transform; scales do not and are compared directly.
        EXPECT_TRUE(ApproxEqual(transform.LocalPosition(), c.localPosition)) << c.name;
        EXPECT_EQ(transform.LocalScale(), c.localScale) << c.name;
    }
}

// The Y tween ends after two frames while X goes on for two more. If an axis tween wrote back the
// whole position it saw at its start, one axis would undo the other; z, which has no tween, must
// stay at 1.
TEST_F(TweensTest, TweensOfDifferentAxesCombine) {
    Engine::Transform& transform = GameObject::Create("hand").Transform();
    transform.SetLocalPosition({1.0f, 1.0f, 1.0f});
    Tweens::LocalMoveX(transform, 4.0f, 1.0f);
    Tweens::LocalMoveY(transform, 2.0f, 0.5f);
    Frames(4);
    EXPECT_EQ(transform.LocalPosition(), Vector3(4.0f, 2.0f, 1.0f));
}

// The short way adds 20 degrees, so half way is 360, which faces forward. As given, the angle
// falls by 340, so half way is 180, which faces back. Both modes must end at a heading of 10.
TEST_F(TweensTest, RotationTurnsTheShortWayOrAsGiven) {
    struct Case {
        RotateMode mode;
        Vector3 forwardHalfWay;
    };
    // From a heading of 350 degrees to 10: through 0 the short way, through 180 as given.
    for (const Case c : {Case{RotateMode::Shortest, Vector3::Forward()}, Case{RotateMode::AsGiven, Vector3::Back()}}) {
        SetUp();
        Engine::Transform& transform = GameObject::Create("turret").Transform();
        transform.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
        Tweens::LocalRotate(transform, {0.0f, 10.0f, 0.0f}, 1.0f, c.mode).SetEase(Ease::Linear);
        Frames(2);
        // The forward vector is compared rather than the angles, because 0 and 360 degrees are the
        // same heading but different numbers.
        EXPECT_TRUE(ApproxEqual(transform.Forward(), c.forwardHalfWay, 1e-4f)) << static_cast<int>(c.mode);
        Frames(2);
        EXPECT_TRUE(ApproxEqual(transform.LocalEulerAngles(), {0.0f, 10.0f, 0.0f}, 1e-3f));
    }
}

// The parent is turned by 90 degrees, so the child reaches world angles (23, 0, 0) only if its
// local rotation cancels that turn. Writing the target as a local rotation would leave the heading
// at 90.
TEST_F(TweensTest, WorldRotationReachesTheGivenEulerAngles) {
    GameObject& rig = GameObject::Create("rig");
    rig.Transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Engine::Transform& camera = GameObject::Create("camera").Transform();
    camera.SetParent(&rig.Transform(), false);
    Tweens::Rotate(camera, {23.0f, 0.0f, 0.0f}, 1.0f);
    Frames(4);
    EXPECT_TRUE(ApproxEqual(camera.EulerAngles(), {23.0f, 0.0f, 0.0f}, 1e-3f));
}

// The rows differ in the property that is punched and in how it is read, so one loop can check the
// swing of both.
TEST_F(TweensTest, PunchSwingsBothWaysAndReturnsExactlyToItsStart) {
    struct Case {
        const char* name;
        std::function<Tween(Engine::Transform&)> start;
        std::function<float(const Engine::Transform&)> read;
    };
    const Case cases[] = {
        {"scale",
         [](auto& t) {
             return Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.3f, 6, 1.0f);
         },
         [](const auto& t) { return t.LocalScale().x; }},
        {"position",
         [](auto& t) {
             return Tweens::PunchPosition(t, {0.3f, 0.0f, 0.0f}, 0.3f, 6, 1.0f);
         },
         [](const auto& t) { return t.LocalPosition().x; }},
    };
    for (const Case& c : cases) {
        SetUp();
        Engine::Transform& transform = GameObject::Create("panel").Transform();
        // Local x starts at 1, as the scale does, so that the same bounds fit both rows.
        transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
        const Vector3 position = transform.LocalPosition();
        const Vector3 scale = transform.LocalScale();
        Tween tween = c.start(transform);
        float lowest = 1.0f;
        float highest = 1.0f;
        for (int frame = 0; frame < 18; ++frame) {  // 0.3 s at 60 frames per second
            Frames(1, 1.0f / 60.0f);
            lowest = std::min(lowest, c.read(transform));
            highest = std::max(highest, c.read(transform));
        }
        // A punch of 0.3 from a start of 1 must rise past 1.1 and also swing back below 0.95, so a
        // plain out-and-back movement would not pass.
        EXPECT_GT(highest, 1.1f) << c.name;
        EXPECT_LT(lowest, 0.95f) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        // Both properties are compared with their start values in both rows. A remainder after a
        // punch would build up when punches are repeated.
        EXPECT_EQ(transform.LocalPosition(), position) << c.name;
        EXPECT_EQ(transform.LocalScale(), scale) << c.name;
    }
}

TEST_F(TweensTest, CompletingAPunchRestoresTheStartSoThatTheNextPlaysInFull) {
    Engine::Transform& transform = GameObject::Create("crosshair").Transform();
    Tweens::PunchScale(transform, {0.3f, 0.3f, 0.3f}, 0.3f, 6, 1.0f);
    Frames(2, 1.0f / 60.0f);
    // Guards the check that follows: if the scale had not moved yet, finding it at one after the
    // kill would prove nothing.
    ASSERT_NE(transform.LocalScale(), Vector3::One());
    // The second argument asks for completion, and a punch completes at its start value. The
    // return value counts the tweens that were ended.
    EXPECT_EQ(Tweens::Kill(transform, true), 1);
    EXPECT_EQ(transform.LocalScale(), Vector3::One());
    Tween second = Tweens::PunchScale(transform, {0.3f, 0.3f, 0.3f}, 0.3f, 6, 1.0f);
    // The second punch must last its full 0.3 s, which is 18 frames: still active after 17 and
    // ended by one more. It must also return to one, which needs a start value taken after the
    // first was restored.
    Frames(17, 1.0f / 60.0f);
    EXPECT_TRUE(second.IsActive());
    Frames(1, 1.0f / 60.0f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(transform.LocalScale(), Vector3::One());
}

TEST_F(TweensTest, KillByTargetReachesOnlyThatTargetsTweens) {
    struct Case {
        bool complete;
        float killedX;  // where the killed target's finite tween leaves it
        float killedY;  // where its endless yoyo leaves it
    };
    // At 0.5 s the finite tween has gone from 0 to 2 and the yoyo from 0 to 1. Completing takes
    // the finite one to 4, but an endless tween has no end to jump to, so it stays at 1 in both
    // cases.
    for (const Case c : {Case{false, 2.0f, 1.0f}, Case{true, 4.0f, 1.0f}}) {
        SetUp();
        Engine::Transform& killed = GameObject::Create("killed").Transform();
        Engine::Transform& other = GameObject::Create("other").Transform();
        Tweens::LocalMoveX(killed, 4.0f, 1.0f).SetEase(Ease::Linear);
        Tweens::LocalMoveY(killed, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        Tween untouched = Tweens::LocalMoveX(other, 4.0f, 1.0f).SetEase(Ease::Linear);
        Frames(2);
        EXPECT_EQ(Tweens::Kill(killed, c.complete), 2);
        // One more frame shows that the killed tweens no longer write, while the other object goes
        // on to 0.75 of 4 units, which is 3.
        Frames(1);
        EXPECT_FLOAT_EQ(killed.LocalPosition().x, c.killedX) << "complete " << c.complete;
        EXPECT_FLOAT_EQ(killed.LocalPosition().y, c.killedY) << "complete " << c.complete;
        EXPECT_TRUE(untouched.IsActive());
        EXPECT_FLOAT_EQ(other.LocalPosition().x, 3.0f);
        // A second kill finds nothing to end, so ended tweens must not be counted again.
        EXPECT_EQ(Tweens::Kill(killed), 0);
    }
}

// Covers a shortcut, which brings its own target, and a plain getter and setter tween, whose
// target is set by hand.
TEST_F(TweensTest, DestroyedTargetStopsItsTweensSilently) {
    GameObject& object = GameObject::Create("enemy");
    Lamp& lamp = object.AddComponent<Lamp>();
    int calls = 0;
    Tween move = Tweens::Move(object.Transform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] {
        ++calls;
    });
    // The lambdas hold a reference to the lamp, and nothing in them tells the tween whose life
    // they depend on. SetTarget makes that link; without it the setter would still be called after
    // the lamp is gone.
    Tween plain =
        Tweens::To([&lamp] { return lamp.Intensity(); }, [&lamp](float v) { lamp.SetIntensity(v); }, 3.0f, 1.0f)
            .SetTarget(lamp);
    Frames(1);
    Object::Destroy(object);
    Frames(1);  // destroyed at the end of this frame
    // Updates before the destruction are legitimate and have been counted. Starting from zero here
    // leaves just the callbacks that come too late.
    calls = 0;
    Frames(4);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(plain.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TweenRunner::Instance().ActiveCount(), 0u);
}

// However the tween ends, the awaiting routine must go on at that same game time. A resumption put
// off to the following frame would read 0.75 instead of 0.5.
TEST_F(TweensTest, AwaitingRoutineResumesWhenTheTweenEndsOrIsKilled) {
    struct Case {
        const char* name;
        std::function<void(Tween&, GameObject&)> end;  // in Update at 0.5 s
        double resumedAt;
    };
    const Case cases[] = {
        {"completes by itself", [](Tween&, GameObject&) {}, 1.0},
        {"killed", [](Tween& t, GameObject&) { t.Kill(); }, 0.5},
        {"completed", [](Tween& t, GameObject&) { t.Complete(); }, 0.5},
        {"target destroyed", [](Tween&, GameObject& o) { Object::DestroyImmediate(o); }, 0.5},
    };
    for (const Case& c : cases) {
        SetUp();
        GameObject& mover = GameObject::Create("mover");
        Tween tween = Tweens::Move(mover.Transform(), {1.0f, 0.0f, 0.0f}, 1.0f);
        GameObject& director = GameObject::Create("director");
        Waiter& waiter = director.AddComponent<Waiter>();
        // The routine reaches its await here, at time zero, before the frame loop has run; the
        // scheduled action then ends the tween from another component.
        waiter.Wait(tween);
        Scheduled& scheduled = director.AddComponent<Scheduled>();
        scheduled.at = 0.5;
        // `end` is copied into the action, while the tween and the mover are captured by
        // reference. Both are locals of this iteration and outlive the frames in which the action
        // runs.
        scheduled.action = [&, end = c.end] { end(tween, mover); };
        Frames(4);
        EXPECT_DOUBLE_EQ(waiter.resumedAt, c.resumedAt) << c.name;
    }
}

// An endless tween cannot release its waiter by finishing, so the routine is still suspended when
// the world is emptied. The frames run after the reset would expose a continuation that still
// reached for the destroyed waiter.
TEST_F(TweensTest, WorldResetWhileARoutineAwaitsAnEndlessTweenIsClean) {
    Waiter& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
    Engine::Transform& arrow = GameObject::Create("arrow").Transform();
    waiter.Wait(Tweens::Scale(arrow, {1.2f, 1.2f, 1.2f}, 0.6f).SetLoops(-1, LoopType::Yoyo));
    Frames(3);
    Runtime::Reset();
    EXPECT_EQ(TweenRunner::Instance().ActiveCount(), 0u);
    Frames(3);
}

TEST_F(TweensTest, AwaitingAnEndedTweenGoesOnAtOnce) {
    Waiter& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
    // Moves the clock to 0.25 first, so that the expected time differs from both zero and the
    // initial -1.
    Frames(1);
    // A default-made handle counts as ended. No frame is run after this call, so the routine must
    // get past its await inside Wait itself.
    waiter.Wait(Tween());
    EXPECT_DOUBLE_EQ(waiter.resumedAt, 0.25);
}

TEST_F(TweensTest, ComponentShortcutsReachTheirPropertyAndTagTheirComponent) {
    GameObject& object = GameObject::Create("props");
    Camera& camera = object.AddComponent<Camera>();
    Light& light = object.AddComponent<Light>();
    SpriteRenderer& faded = object.AddComponent<SpriteRenderer>();
    faded.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // The colour tween gets a renderer on its own object, because on the faded one it would
    // compete with Fade for the same alpha.
    SpriteRenderer& tinted = GameObject::Create("tinted").AddComponent<SpriteRenderer>();
    Tweens::FieldOfView(camera, 33.0f, 1.0f);
    Tweens::Intensity(light, 3.0f, 1.0f);
    Tweens::Fade(faded, 0.0f, 1.0f);
    Tweens::Color(tinted, {1.0f, 0.0f, 0.0f, 0.5f}, 1.0f);
    // This ends the first group of tweens, so the kill counts further down come from the second
    // group alone.
    Frames(4);
    EXPECT_EQ(camera.FieldOfView(), 33.0f);
    EXPECT_EQ(light.Intensity(), 3.0f);
    EXPECT_EQ(faded.Color(), Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(tinted.Color(), Color(1.0f, 0.0f, 0.0f, 0.5f));
    // Each tween is tagged with its own component, not with the object they share.
    Tweens::FieldOfView(camera, 60.0f, 1.0f);
    Tweens::Intensity(light, 0.0f, 1.0f);
    Tweens::Fade(faded, 1.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(object), 0);
    EXPECT_EQ(Tweens::Kill(light), 1);
    EXPECT_EQ(Tweens::Kill(camera), 1);
    EXPECT_EQ(Tweens::Kill(faded), 1);
}

TEST_F(TweensTest, UiShortcutsReachTheirPropertyAndTagTheirComponent) {
    GameObject& object = GameObject::Create("hud");
    RectTransform& rect = object.AddComponent<RectTransform>();
    Image& image = object.AddComponent<Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    rect.SetAnchoredPosition({10.0f, 20.0f});
    Tweens::Fade(image, 0.25f, 1.0f);
    Tweens::FillAmount(image, 0.5f, 1.0f);
    Tweens::AnchoredPositionY(rect, -40.0f, 1.0f);
    Frames(4);
    EXPECT_EQ(image.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_EQ(image.FillAmount(), 0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10.0f, -40.0f)) << "one axis moves, the other stays";
    Tweens::Color(image, Color::Red(), 1.0f);
    Tweens::AnchoredPosition(rect, {0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(Tweens::Kill(object), 0);
    // The fade and the fill tween have ended, so the one tween left on the image is the colour
    // change. Completing it sets red at once, with no frame in between.
    EXPECT_EQ(Tweens::Kill(image, true), 1);
    EXPECT_EQ(image.GetColor(), Color::Red());
    EXPECT_EQ(Tweens::Kill(rect), 1);
}

TEST_F(TweensTest, GenericPropertyShortcutsTagTheirObject) {
    Lamp& lamp = GameObject::Create("lamp").AddComponent<Lamp>();
    // Getter and setter are template arguments, so any pair of matching member functions will do;
    // no shortcut for Lamp itself is needed.
    Tweens::Property<&Lamp::Intensity, &Lamp::SetIntensity>(lamp, 3.0f, 0.5f);
    Tweens::Alpha<&Lamp::Tint, &Lamp::SetTint>(lamp, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(lamp.Intensity(), 3.0f);
    const Color halfWay = lamp.Tint();
    EXPECT_EQ(halfWay.r, 1.0f);
    EXPECT_EQ(halfWay.g, 0.5f);
    EXPECT_EQ(halfWay.b, 0.25f);
    EXPECT_FLOAT_EQ(halfWay.a, 0.5f);
    // The intensity tween took 0.5 s and is over after two frames; the alpha tween is at its
    // middle and is the one counted.
    EXPECT_EQ(Tweens::Kill(lamp), 1);
    // A colour has channels 0 to 3, so axis 4 must be refused when the tween is created. The extra
    // parentheses keep the commas of the template arguments from splitting the macro's arguments.
    EXPECT_THROW((Tweens::PropertyAxis<&Lamp::Tint, &Lamp::SetTint>(lamp, 4, 0.0f, 1.0f)),
                 Base::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Engine
