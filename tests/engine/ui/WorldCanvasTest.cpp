/*
 * Checks canvases that stand in the 3D world: hit testing, clicks, drags, point conversion, draw
 * lists and loading from a scene file. The fixture sets up a camera and one radar canvas with a
 * clickable blip. Tests pick a world point, project it to the screen with ScreenOf, and feed that
 * to UiSystem or to the simulated pointer, which must find its way back to the same place on the
 * canvas. Pointer input takes effect only once Runtime::Step runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UiTesting {
namespace {

class DragDeltas : public Component, public PointerHandler {
public:
    std::vector<Vector2> deltas;
    // Keeps the deltas in order of arrival, so a test can check both how many drag events came and
    // how large each was.
    void OnPointerDrag(const PointerEventData& event) override { deltas.push_back(event.delta); }
};

// A radar in the world: a 400 x 200 unit canvas, 0.01 world units per unit, 10 units in front of
// the main camera, with a 50-unit blip 100 units right of its centre (world (1, 0, 10)).
class WorldCanvasTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& eye = GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Camera>();
        radar = &MakeWorldCanvas("radar", {0, 0, 10});
        // The blip covers x 75..125 and y -25..25 on the canvas, which is x 0.75..1.25 and y
        // -0.25..0.25 in the world. The points used in the tests follow from these ranges.
        blip = &MakeElement(*radar, "blip", Placed({100, 0}, 50)).GameObject().AddComponent<Image>();
        button = &blip->GameObject().AddComponent<Button>();
        // The listener writes to the fixture, which stays alive until after TearDown has restarted
        // the engine.
        button->OnClick().AddListener([this] { ++clicks; });
    }

    static Placement Placed(Vector2 position, float size) {
        Placement placement = Sized(size, size);
        placement.position = position;
        return placement;
    }

    // There is no CanvasScaler here: the size comes from the size delta and the object's scale
    // alone, so 400 x 200 units become 4 x 2 in the world.
    static Canvas& MakeWorldCanvas(const std::string& name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.Transform().SetPosition(position);
        object.Transform().SetLocalScale({0.01f, 0.01f, 0.01f});
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta({400, 200});
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetRenderMode(CanvasRenderMode::WorldSpace);
        return canvas;
    }

    // Drops the depth, so every world point on the same line of sight gives the same result.
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 point = camera->WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    void TapAt(Vector2 point) {
        input.Tap(point);
        Runtime::Step();
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it exists across
    // both the world reset and the engine restart.
    ProgrammaticInput input;
    Camera* camera = nullptr;
    Canvas* radar = nullptr;
    Image* blip = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WorldCanvasTest, TappingABlipOnAWorldCanvasClicksIt) {
    // World (1.0, 0.2) is (100, 20) on the canvas, inside the blip.
    TapAt(ScreenOf({1.0f, 0.2f, 10}));
    EXPECT_EQ(clicks, 1);
    // These are 140 and 300 units from the centre: the first is past the blip's edge at 125, the
    // second past the canvas edge at 200.
    TapAt(ScreenOf({1.4f, 0, 10}));  // beside the blip, on the canvas (which has no graphic)
    TapAt(ScreenOf({3.0f, 0, 10}));  // off the canvas
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiSystem::Instance().Raycast(ScreenOf({0.8f, -0.2f, 10})), blip);
}

TEST_F(WorldCanvasTest, TheCanvasFollowsItsTransform) {
    // Turned half a turn about Y and moved: the blip is now left of the centre, seen from behind.
    radar->Transform().SetPositionAndRotation({0, 1, 20}, Quaternion::Euler(0, 180, 0));
    // The half turn sends the blip's offset of +1 in x to -1, so the mirrored point at +1 now
    // falls on bare canvas.
    EXPECT_EQ(UiSystem::Instance().Raycast(ScreenOf({-1, 1, 20})), blip);
    EXPECT_EQ(UiSystem::Instance().Raycast(ScreenOf({1, 1, 20})), nullptr);
    radar->Transform().SetLocalScale({0.02f, 0.02f, 0.02f});
    // Doubling the scale doubles the offset: 100 units * 0.02 = 2.
    EXPECT_EQ(UiSystem::Instance().Raycast(ScreenOf({-2, 1, 20})), blip);
}

TEST_F(WorldCanvasTest, CanvasesBehindTheCameraOrWithoutOneAreNotHit) {
    radar->Transform().SetPosition({0, 0, -10});
    EXPECT_EQ(UiSystem::Instance().Raycast(ScreenOf({1, 0, 10})), nullptr);
    radar->Transform().SetPosition({0, 0, 10});
    camera->GameObject().SetActive(false);
    EXPECT_EQ(UiSystem::Instance().Raycast({640, 360}), nullptr);
    TapAt({640, 360});
    EXPECT_EQ(clicks, 0);
}

TEST_F(WorldCanvasTest, TheNearestWorldCanvasAndAnyScreenCanvasComeFirst) {
    Canvas& near = MakeWorldCanvas("near", {0, 0, 5});
    Image& cover = MakeElement(near, "cover", Placed({50, 0}, 50)).GameObject().AddComponent<Image>();
    // The camera sits at the origin, so the line to (1, 0, 10) crosses z = 5 at x = 0.5. That is
    // 50 units on the near canvas, the middle of the cover.
    const Vector2 point = ScreenOf({1, 0, 10});  // (0.5, 0, 5) on the near canvas
    EXPECT_EQ(UiSystem::Instance().Raycast(point), &cover);
    std::vector<Graphic*> hits;
    UiSystem::Instance().RaycastAll(point, hits);
    // Hits are listed front to back, nearest canvas first.
    EXPECT_EQ(hits, (std::vector<Graphic*>{&cover, blip}));

    Canvas& hud = MakeCanvas("hud");
    Placement full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    // With stretched anchors a zero size delta makes the fader fill the whole screen canvas.
    full.size = {0, 0};
    Image& fader = MakeElement(hud, "fader", full).GameObject().AddComponent<Image>();
    EXPECT_EQ(UiSystem::Instance().Raycast(point), &fader);
    UiSystem::Instance().RaycastAll(point, hits);
    // The same vector is passed again and holds three hits, not five: RaycastAll replaces earlier
    // contents.
    EXPECT_EQ(hits, (std::vector<Graphic*>{&fader, &cover, blip}));
    GraphicRaycaster& raycaster = radar->GameObject().AddComponent<GraphicRaycaster>();
    // A raycaster on the radar reports hits on that canvas alone, even though two other graphics
    // lie in front of the blip.
    raycaster.Raycast(point, hits);
    EXPECT_EQ(hits, (std::vector<Graphic*>{blip}));
}

TEST_F(WorldCanvasTest, DragDeltasAreInCanvasUnits) {
    auto& drags = blip->GameObject().AddComponent<DragDeltas>();
    input.PointerDown(ScreenOf({1, 0, 10}));
    Runtime::Step();
    // The pointer moves 0.1 and 0.05 world units, which at 0.01 per unit is 10 and 5 on the
    // canvas. It is still over the blip.
    input.PointerMove(ScreenOf({1.1f, 0.05f, 10}));
    Runtime::Step();
    input.PointerUp(ScreenOf({1.1f, 0.05f, 10}));
    Runtime::Step();
    // Neither the press nor the release at an unchanged position may add a drag event.
    ASSERT_EQ(drags.deltas.size(), 1u);
    EXPECT_NEAR(drags.deltas[0].x, 10.0f, 0.05f);
    EXPECT_NEAR(drags.deltas[0].y, 5.0f, 0.05f);
}

TEST_F(WorldCanvasTest, ScreenPointsMapOntoAnElementOfTheWorldCanvas) {
    radar->Transform().SetRotation(Quaternion::Euler(-40, 0, 0));
    const auto& rect = *blip->GetComponent<RectTransform>();
    Vector2 local;
    // The result is relative to the blip's centred pivot: canvas point (110, 20) minus (100, 0)
    // gives (10, 20). The tilt must not change that.
    ASSERT_TRUE(rect.ScreenPointToLocal(ScreenOf(radar->Transform().TransformPoint({110, 20, 0})), local));
    EXPECT_NEAR(local.x, 10.0f, 0.05f);
    EXPECT_NEAR(local.y, 20.0f, 0.05f);
    camera->GameObject().SetActive(false);
    // Without an active camera the conversion reports failure.
    EXPECT_FALSE(rect.ScreenPointToLocal({640, 360}, local));
}

TEST_F(WorldCanvasTest, WorldCanvasesAreBuiltIntoTheirOwnListsInCanvasUnits) {
    UiSystem& ui = UiSystem::Instance();
    ui.BuildDrawList();
    // The screen list stays empty because the only canvas is in the world.
    EXPECT_TRUE(ui.FrameDrawList().Empty());
    ASSERT_EQ(ui.FrameWorldCanvases().size(), 1u);
    const WorldCanvasDraw& draw = ui.FrameWorldCanvases()[0];
    EXPECT_EQ(draw.canvas, radar);
    ASSERT_EQ(draw.list.Vertices().size(), 4u);
    // Vertices 0 and 2 are opposite corners of the blip's quad. They stay in canvas units, and
    // canvasToWorld carries the scale and position: 125 * 0.01 = 1.25.
    EXPECT_EQ(draw.list.Vertices()[0].position, Vector2(75, -25));
    EXPECT_EQ(draw.list.Vertices()[2].position, Vector2(125, 25));
    const Vector3 corner = draw.canvasToWorld.MultiplyPoint3x4({125, 25, 0});
    EXPECT_NEAR(corner.x, 1.25f, 1e-5f);
    EXPECT_NEAR(corner.y, 0.25f, 1e-5f);
    EXPECT_NEAR(corner.z, 10.0f, 1e-5f);
}

TEST_F(WorldCanvasTest, ASceneFilePlacesAWorldCanvas) {
    const auto objects = SceneFileLoader::LoadScene(SceneFile::Parse("radar.json", R"({"objects": [
      {"id": "map", "name": "Map", "position": [0, -2, 8], "scale": [0.01, 0.01, 0.01],
       "components": [{"type": "RectTransform", "fields": {"sizeDelta": [300, 300]}},
                      {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}]},
      {"id": "dot", "name": "Dot", "parent": "map", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}, {"type": "Image"}]}
    ]})",
                                                                     SceneFile::Kind::Scene));
    const auto* map = objects[0]->GetComponent<Canvas>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsWorldSpace());
    ExpectRectNear(map->CanvasRect(), {-150, -150, 300, 300});
    // The point is (10, -10) on the map, inside the dot's 20 units each way. The fixture's radar
    // also exists, but this line of sight passes below it: y is about -2.6 at z = 10, and the
    // radar ends at -1.
    EXPECT_EQ(UiSystem::Instance().Raycast(ScreenOf({0.1f, -2.1f, 8})), objects[1]->GetComponent<Image>());
}

}  // namespace
}  // namespace Engine::UiTesting
