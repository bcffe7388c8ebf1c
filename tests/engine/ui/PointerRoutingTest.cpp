/*
 * Checks how a tap travels from injected pointer input to the callbacks of a button. A test queues
 * pointer events on ProgrammaticInput and advances a frame with Runtime::Step; the UI system then
 * finds the topmost graphic under the point and the button above or at it gets the press.
 * Callbacks append strings to one shared log, so comparing the log shows both which handlers ran
 * and in what order. Some tests also ask UiSystem directly for hits, the pressed object, or
 * whether the press was taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HandlerMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

// The log is a function-local static, so captureless lambdas and handlers bound by name can reach
// it. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class ClickRecorder : public Component {
public:
    // Read when a handler runs, not when it is bound, so a label set after binding or cloning
    // still shows in the log.
    std::string label = "recorder";
    void First() { Calls().push_back(label + ".First"); }
    void Second() { Calls().push_back(label + ".Second"); }
};

// AddBound takes the method as a string, and this registration is what ties "First" to the method.
// An unregistered name is skipped at click time.
ENGINE_REGISTER_HANDLER(ClickRecorder, First)
ENGINE_REGISTER_HANDLER(ClickRecorder, Second)

class PointerRoutingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Calls().clear();
        canvas = &MakeCanvas();
        // A 300 x 120 button at the screen centre (540, 960) with a label on it.
        RectTransform& buttonRect = MakeElement(*canvas, "button", Sized(300, 120));
        // The button's own face and hit area: x 390 to 690, y 900 to 1020.
        buttonRect.GameObject().AddComponent<Image>();
        button = &buttonRect.GameObject().AddComponent<Button>();
        button->OnClick().AddListener([] { Calls().push_back("click"); });
        // A child of the button, so it lies over the face and is hit first (x 440 to 640, y 930 to
        // 990). A press on it has to be passed up to the button.
        label = &MakeElement(buttonRect, "label", Sized(200, 60)).GameObject().AddComponent<Image>();
    }

    // A full-screen cover over everything drawn so far.
    Image& AddFader() {
        // Anchors in opposite corners with a zero size stretch the element over its whole parent.
        // Being the last child added, it lies above the button.
        Placement full;
        full.anchorMin = {0, 0};
        full.anchorMax = {1, 1};
        full.size = {0, 0};
        return MakeElement(*canvas, "fader", full).GameObject().AddComponent<Image>();
    }

    // Press and release are both handled in the one Step, so the log can be checked as soon as
    // this returns.
    void TapAt(Vector2 point) {
        input.Tap(point);
        Runtime::Step();
    }

    ProgrammaticInput input;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    Image* label = nullptr;
};

// The second point has y 920, below the label's lower edge at 930 but inside the button. Raycast
// reports the label itself, not the button that ends up with the click.
TEST_F(PointerRoutingTest, TapOnButtonOrItsLabelClicksOnce) {
    TapAt({540, 960});
    TapAt({450, 920});  // on the button, off the label
    EXPECT_EQ(Calls(), (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(UiSystem::Instance().Raycast({540, 960}), label);
}

TEST_F(PointerRoutingTest, TapBesideTheButtonDoesNothing) {
    TapAt({100, 100});
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(UiSystem::Instance().PressTakenThisFrame());
}

// Hit testing goes by the target flag, the enabled state and the active state, not by colour: a
// fully transparent fader still blocks the button.
TEST_F(PointerRoutingTest, FullScreenTargetSwallowsPressesUnlessItIsNoTarget) {
    struct Case {
        const char* name;
        void (*set)(Image& fader);
        bool clicks;
    };
    const Case cases[] = {
        {"pointer target", [](Image&) {}, false},
        {"not a pointer target", [](Image& fader) { fader.SetRaycastTarget(false); }, true},
        {"disabled", [](Image& fader) { fader.SetEnabled(false); }, true},
        {"on an inactive object", [](Image& fader) { fader.GameObject().SetActive(false); }, true},
        {"transparent but a target", [](Image& fader) { fader.SetColor(Color::Clear()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image& fader = AddFader();
        c.set(fader);
        // The cases share one fixture, so the click of an earlier case must not count for this
        // one.
        Calls().clear();
        TapAt({540, 960});
        EXPECT_EQ(Calls().size(), c.clicks ? 1u : 0u);
        // Holds in every case, as either the fader or the button takes the press.
        EXPECT_TRUE(UiSystem::Instance().PressTakenThisFrame());
        // Removed at once, or the blocking fader of the first case would still cover the button in
        // the second.
        GameObject::DestroyImmediate(fader.GameObject());
    }
}

TEST_F(PointerRoutingTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    const Graphic& face = *button->TargetGraphic();
    // Down and up go into separate frames so that the held state can be looked at in between.
    input.PointerDown({540, 960});
    Runtime::Step();
    EXPECT_EQ(UiSystem::Instance().PressedObject(), &button->GameObject());
    EXPECT_EQ(face.DrawColor(), button->PressedColor());  // held: tinted
    input.PointerUp({100, 100});
    Runtime::Step();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(UiSystem::Instance().PressedObject(), nullptr);
    EXPECT_EQ(face.DrawColor(), Color::White());
}

TEST_F(PointerRoutingTest, ButtonRunsBoundHandlersThenListenersInOrder) {
    GameObject& director = GameObject::Create("director");
    auto& recorder = director.AddComponent<ClickRecorder>();
    recorder.label = "director";
    // Drops the fixture's "click" listener, which would otherwise show up in the expected log.
    button->OnClick().RemoveAllListeners();
    // Bound in the reverse of their declaration order, to show that the order of binding decides.
    button->OnClick().AddBound(&recorder, "Second");
    button->OnClick().AddBound(&recorder, "First");
    button->OnClick().AddListener([] { Calls().push_back("listener 1"); });
    const auto id = button->OnClick().AddListener([] { Calls().push_back("removed"); });
    button->OnClick().AddListener([] { Calls().push_back("listener 2"); });
    button->OnClick().RemoveListener(id);
    TapAt({540, 960});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"director.Second", "director.First", "listener 1", "listener 2"}));
}

// Three kinds of failure in one event: a destroyed target, an unknown method name and a listener
// that throws. None of them may stop the handlers after it.
TEST_F(PointerRoutingTest, ClickSkipsMissingHandlersAndKeepsGoing) {
    GameObject& director = GameObject::Create("director");
    auto& recorder = director.AddComponent<ClickRecorder>();
    GameObject& gone = GameObject::Create("gone");
    auto& goneRecorder = gone.AddComponent<ClickRecorder>();
    button->OnClick().AddBound(&goneRecorder, "First");
    button->OnClick().AddBound(&recorder, "NoSuchMethod");
    button->OnClick().AddBound(&recorder, "First");
    button->OnClick().AddListener([] { throw std::runtime_error("handler failed"); });
    button->OnClick().AddListener([] { Calls().push_back("after the failure"); });
    // Destroyed after binding, so the event still holds an entry for a component that is gone when
    // the tap arrives.
    GameObject::DestroyImmediate(gone);
    TapAt({540, 960});
    // "click" was added in SetUp, before the bound handler, yet comes after it: bound handlers run
    // ahead of listeners whatever the order of adding.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"recorder.First", "click", "after the failure"}));
}

// Cloning redirects a binding whose target lies inside the cloned hierarchy to the copy of that
// target. A target outside keeps its binding, and listeners added in code are not carried over.
TEST_F(PointerRoutingTest, CloneBindsItsHandlersToItsOwnCopiesAndDropsListeners) {
    GameObject& panel = GameObject::Create("panel");
    auto& own = panel.AddComponent<ClickRecorder>();
    own.label = "own";
    GameObject& outsider = GameObject::Create("outsider");
    auto& other = outsider.AddComponent<ClickRecorder>();
    other.label = "outsider";
    GameObject& buttonObject = GameObject::Create("button");
    buttonObject.Transform().SetParent(&panel.Transform(), false);
    auto& original = buttonObject.AddComponent<Button>();
    original.OnClick().AddBound(&own, "First");
    original.OnClick().AddBound(&other, "Second");
    original.OnClick().AddListener([] { Calls().push_back("listener"); });

    GameObject& copy = Object::Instantiate(panel);
    auto* copiedRecorder = copy.GetComponent<ClickRecorder>();
    auto* copiedButton = copy.Transform().GetChild(0).GetComponent<Button>();
    ASSERT_TRUE(copiedRecorder != nullptr && copiedButton != nullptr);
    // Tells the copy from the original in the log; a binding still aimed at the original would log
    // "own.First".
    copiedRecorder->label = "copy";
    // The panel is on no canvas, so the button is pressed directly instead of through a tap.
    copiedButton->Press();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"copy.First", "outsider.Second"}));
}

TEST_F(PointerRoutingTest, NonInteractableOrDisabledButtonDoesNotClick) {
    button->SetInteractable(false);
    TapAt({540, 960});
    // Restored first, so that the second tap tests the disabled component alone.
    button->SetInteractable(true);
    button->SetEnabled(false);
    TapAt({540, 960});
    EXPECT_TRUE(Calls().empty());
}

// With sorting orders 10 against 5 the fixture's canvas wins, with 0 against 5 the overlay does.
// RaycastAll lists hits from the top down, across canvases.
TEST_F(PointerRoutingTest, TopCanvasBySortingOrderTakesThePress) {
    Canvas& overlay = MakeCanvas("overlay");
    overlay.SetSortingOrder(5);
    Image& cover = MakeElement(overlay, "cover", Sized(1000, 1000)).GameObject().AddComponent<Image>();
    canvas->SetSortingOrder(10);
    EXPECT_EQ(UiSystem::Instance().Raycast({540, 960}), label);
    canvas->SetSortingOrder(0);
    EXPECT_EQ(UiSystem::Instance().Raycast({540, 960}), &cover);
    std::vector<Graphic*> hits;
    UiSystem::Instance().RaycastAll({540, 960}, hits);
    EXPECT_EQ(hits, (std::vector<Graphic*>{&cover, label, button->GetComponent<Image>()}));
    // One canvas's raycaster sees its own targets only.
    canvas->GameObject().AddComponent<GraphicRaycaster>().Raycast({540, 960}, hits);
    // The vector still held three hits before this call, so Raycast replaces its contents and does
    // not append.
    EXPECT_EQ(hits, (std::vector<Graphic*>{label, button->GetComponent<Image>()}));
}

}  // namespace
}  // namespace Engine::UiTesting
