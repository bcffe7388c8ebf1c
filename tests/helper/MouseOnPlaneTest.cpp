/*
 * Checks how pointer input becomes points on a plane, and how those points become the vertices of
 * a line. The first fixture builds a camera, a plane and an optional board from scene text, feeds
 * programmatic input and records each event with its frame number. The second switches the pointer
 * component off and invokes its update event by hand, so the line's threshold, limit and reference
 * point can be tested with exact values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "HelperTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/physics/Layers.h"
#include "helper/LineOnPlane.h"
#include "helper/MouseOnPlane.h"

namespace Vesk::Helper::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kPlaneLayer = 8;
const Engine::Vector2 kScreenCentre{540.0f, 960.0f};

// Returns the first object with that name, or null if there is none.
Engine::GameObject* Named(const std::vector<Engine::GameObject*>& objects, const std::string& name) {
    for (Engine::GameObject* object : objects) {
        if (object->Name() == name) return object;
    }
    return nullptr;
}

// The camera looks along +Z at a plane planeZ ahead; a board may stand in front of it at z = 5.
class MouseOnPlaneTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        Engine::Layers::SetLayerName(kPlaneLayer, "MousePlane");
        Engine::Layers::SetLayerName(kPlaneLayer + 1, "Boards");
    }
    void TearDown() override {
        HelperTest::TearDown();
        // Layer names are engine-wide, so they are reset here to keep them from reaching later
        // tests.
        Engine::Layers::ResetNames();
    }

    // An empty boardLayer means no board. The cases fill the members by position, so their order
    // matters.
    struct Scene {
        bool holdRequired;
        std::string layerName;
        std::string boardLayer;
        float planeZ;
    };
    // Hold required, the plane's layer, no board, the plane 10 units away.
    static Scene Default() { return {true, "MousePlane", "", 10.0f}; }
    static Scene Hovering() { return {false, "MousePlane", "", 10.0f}; }

    MouseOnPlane& MakeScene(const Scene& scene) {
        // The board's text starts with a comma because it is spliced in after the last object of
        // the array; an empty string leaves the array valid without it.
        const std::string board = scene.boardLayer.empty()
                                      ? std::string()
                                      : fmt::format(R"(,{{"id": "board", "name": "board", "layer": "{}",
              "position": [0, 0, 5], "components": [{{"type": "BoxCollider", "fields": {{"size": [4, 4, 0.1]}}}}]}})",
                                                    scene.boardLayer);
        // The single brace pairs are filled in order: the plane's distance, the hold flag (printed
        // as true or false, which is valid JSON), the layer name and the board.
        objects_ = LoadSceneText(fmt::format(R"({{"objects": [
            {{"id": "camera", "tag": "MainCamera", "components": [{{"type": "Camera", "fields": {{"farClipPlane": 500}}}}]}},
            {{"id": "plane", "layer": "MousePlane", "position": [0, 0, {}],
             "components": [{{"type": "BoxCollider", "fields": {{"size": [400, 400, 0.1]}}}}]}},
            {{"id": "mouse", "name": "mouse", "components": [{{"type": "MouseOnPlane",
              "fields": {{"_planeTransform": {{"ref": "plane"}}, "_holdRequired": {}, "_planeLayerName": "{}"}}}}]}}{}
        ]}})",
                                             scene.planeZ, scene.holdRequired, scene.layerName, board));
        auto& mouse = *Named(objects_, "mouse")->GetComponent<MouseOnPlane>();
        mouse.OnMouseDown.Add([this](Engine::Vector3 at) { Record("down", at); });
        mouse.OnMouseUpdate.Add([this](Engine::Vector3 at) { Record("update", at); });
        mouse.OnMouseUp.Add([this](Engine::Vector3 at) { Record("up", at); });
        return mouse;
    }

    void Record(const char* what, Engine::Vector3 at) {
        // Gives texts such as "down@2 z=9.95". The plane's box is 0.1 thick and centred at z = 10,
        // so a ray from the camera meets its front face at 10 - 0.05 = 9.95.
        reports_.push_back(fmt::format("{}@{} z={:.2f}", what, Engine::Time::FrameCount(), at.z));
    }

    static void Frame() { Engine::Runtime::Step(); }

    Engine::ProgrammaticInput input_;
    std::vector<Engine::GameObject*> objects_;
    std::vector<std::string> reports_;
};

TEST_F(MouseOnPlaneTest, HoldRequiredReportsPressAndHoldButNoUpdateOnTheReleaseFrame) {
    MakeScene(Default());
    Frame();
    input_.PointerDown(kScreenCentre);
    Frame();
    Frame();
    input_.PointerUp(kScreenCentre);
    Frame();
    Frame();
    // Frame 1 has no press, frame 2 brings the press and a first update, frame 3 is held, and
    // frame 4 reports only the release. Frame 5 adds nothing.
    EXPECT_THAT(reports_, ElementsAre("down@2 z=9.95", "update@2 z=9.95", "update@3 z=9.95", "up@4 z=9.95"));
}

TEST_F(MouseOnPlaneTest, WithoutHoldItReportsHoveringEveryFrame) {
    MakeScene(Hovering());
    input_.PointerMove(kScreenCentre);
    Frame();
    input_.PointerDown(kScreenCentre);
    Frame();
    input_.PointerUp(kScreenCentre);
    Frame();
    // Without the hold rule the release frame still counts as hovering, so frame 3 reports an
    // update after the "up".
    EXPECT_THAT(reports_,
                ElementsAre("update@1 z=9.95", "down@2 z=9.95", "update@2 z=9.95", "up@3 z=9.95", "update@3 z=9.95"));
}

TEST_F(MouseOnPlaneTest, OnlyTheDesignatedPlaneOnItsLayerWithinFiftyUnitsCounts) {
    struct Case {
        const char* name;
        Scene scene;
        bool reported;
    };
    // The two distances lie on either side of the 50 unit reach. The camera's far plane is at 500,
    // so it is not what cuts off the plane at 60.
    for (const Case& c : {
             Case{"a collider in front on the same layer hides the plane",
                  {false, "MousePlane", "MousePlane", 10.0f},
                  false},
             Case{"a collider on another layer is looked through", {false, "MousePlane", "Boards", 10.0f}, true},
             Case{"a plane 49.5 units away is reported", {false, "MousePlane", "", 49.5f}, true},
             Case{"a plane 60 units away is out of reach", {false, "MousePlane", "", 60.0f}, false},
             Case{"a layer that does not exist masks everything", {false, "NoSuchLayer", "", 10.0f}, false},
         }) {
        // Each case needs an empty world and an empty list; a mouse object left from the case
        // before would go on reporting into the same list.
        Engine::Runtime::Reset();
        reports_.clear();
        MakeScene(c.scene);
        input_.PointerMove(kScreenCentre);
        input_.PointerDown(kScreenCentre);
        Frame();
        EXPECT_EQ(!reports_.empty(), c.reported) << c.name;
    }
}

TEST_F(MouseOnPlaneTest, SwitchedOffItReportsNothing) {
    // The hovering scene would report even without a press, so an empty list can only come from
    // the component being switched off.
    MakeScene(Hovering()).SetActive(false);
    input_.PointerDown(kScreenCentre);
    Frame();
    EXPECT_THAT(reports_, IsEmpty());
}

// A line fed directly through its MouseOnPlane's update event, threshold 0.25 and limit 3.
class LineOnPlaneTest : public HelperTest {
protected:
    void SetUp() override {
        HelperTest::SetUp();
        // The mouse component is not activated, so no real pointer input can add points between
        // those the test sends.
        objects_ = LoadSceneText(R"({"objects": [
            {"id": "mouse", "name": "mouse", "components": [{"type": "MouseOnPlane", "fields": {"_activated": false}}]},
            {"id": "line", "name": "line", "components": [{"type": "LineRenderer"}, {"type": "LineOnPlane",
              "fields": {"_lineRenderer": {"ref": "line"}, "_mouseOnPlane": {"ref": "mouse"}, "_vertexLimit": 3, "_distanceThreshold": 0.25,
                         "_offsetPos": [0, 0.5, 0], "_activated": true}}]}
        ]})");
        mouse_ = Named(objects_, "mouse")->GetComponent<MouseOnPlane>();
        line_ = Named(objects_, "line")->GetComponent<LineOnPlane>();
        line_->OnLimitReached.Add([this] { ++limitReached_; });
        // Lets the components go through their first frame before a test sends points.
        Engine::Runtime::Step();
    }

    // Only x varies, so the distance between two points is simply the difference of their x
    // values.
    void Point(float x) { mouse_->OnMouseUpdate.Invoke({x, 0.0f, 10.0f}); }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const Engine::Vector3& p : line_->GetPositions()) xs.push_back(p.x);
        return xs;
    }

    std::vector<Engine::GameObject*> objects_;
    MouseOnPlane* mouse_ = nullptr;
    LineOnPlane* line_ = nullptr;
    int limitReached_ = 0;
};

TEST_F(LineOnPlaneTest, TheFirstPointIsOnlyTheReferenceAndVerticesNeedMoreThanTheThreshold) {
    Point(1.0f);
    EXPECT_THAT(Xs(), IsEmpty());
    Point(1.25f);  // exactly the threshold away, not more
    Point(1.1f);
    EXPECT_THAT(Xs(), IsEmpty());
    // It is 0.5 from the reference at 1 and is taken. Had 1.25 become the reference, 1.5 would be
    // exactly 0.25 away and refused, so this also shows that refused points do not move the
    // reference.
    Point(1.5f);
    ASSERT_THAT(Xs(), ElementsAre(1.5f));
    EXPECT_EQ(line_->GetPositions()[0].y, 0.5f) << "the offset is added to the stored vertex";
    EXPECT_EQ(line_->GetPositions()[0].z, 10.0f);
}

TEST_F(LineOnPlaneTest, TheLimitIsReportedOnceAndClearStartsAgainFromTheLastVertexPoint) {
    Point(1.0f);
    // 1 is the reference, and 2, 3 and 4 fill the three places. Both 5 and 6 come after the line
    // is full, yet the event fires once.
    for (float x : {2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) Point(x);
    EXPECT_THAT(Xs(), ElementsAre(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(limitReached_, 1);

    line_->Clear();
    EXPECT_THAT(Xs(), IsEmpty());
    // The reference stays at 4 after the line is full and after Clear. Had it followed the refused
    // points to 6, 4.2 would be 1.8 away and would be added.
    Point(4.2f);  // within the threshold of 4, the point of the last vertex
    EXPECT_THAT(Xs(), IsEmpty());
    Point(4.5f);
    EXPECT_THAT(Xs(), ElementsAre(4.5f));
    EXPECT_EQ(limitReached_, 1);
}

TEST_F(LineOnPlaneTest, AnInactiveLineTakesTheReferenceButAddsNothing) {
    line_->SetActive(false);
    Point(1.0f);
    Point(3.0f);
    EXPECT_THAT(Xs(), IsEmpty());
    line_->SetActive(true);
    // This point is 0.2 from the reference at 1 and is refused. Had the inactive line moved its
    // reference to 3, the distance would be 1.8 and the point would be stored.
    Point(1.2f);
    EXPECT_THAT(Xs(), IsEmpty()) << "the reference is still the first point, 1";
    Point(2.0f);
    EXPECT_THAT(Xs(), ElementsAre(2.0f));
}

TEST_F(LineOnPlaneTest, GetPositionsIsACopy) {
    Point(1.0f);
    Point(2.0f);
    std::vector<Engine::Vector3> copy = line_->GetPositions();
    // Emptying the returned vector must not touch the line, which still holds its one vertex at x
    // = 2.
    copy.clear();
    EXPECT_EQ(line_->GetPositions().size(), 1u);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
