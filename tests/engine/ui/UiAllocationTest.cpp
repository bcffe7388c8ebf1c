/*
 * Checks that frames stop allocating memory once the UI is warmed up. Each test builds a scene,
 * runs a few frames so that buffers and glyphs are in place, then compares the allocation count
 * before and after 50 more frames. Those frames keep changing something, so the work is really
 * repeated. They call ReadInput and BuildDrawList directly, which keeps the rest of Runtime::Step
 * out of the count.
 */
#include <gtest/gtest.h>

#include "../tween/AllocationCounter.h"
#include "UiTestSupport.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/OverlayLabel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldText.h"

namespace Engine::UiTesting {
namespace {

class UiAllocationTest : public UiTest {};

// Counts the drag events that reach the object, as proof that the warm-up really dragged it.
class DragCounter : public Component, public PointerHandler {
public:
    int drags = 0;
    void OnPointerDrag(const PointerEventData& /*event*/) override { ++drags; }
};

TEST_F(UiAllocationTest, WarmedUpFramesBuildTheDrawListWithoutAllocating) {
    Canvas& canvas = MakeCanvas();
    auto& bar = MakeElement(canvas, "bar", Sized(400, 400)).GameObject().AddComponent<Image>();
    bar.SetType(ImageType::Filled);
    auto& text = MakeElement(canvas, "title", Sized(1000, 300)).GameObject().AddComponent<Text>();
    text.SetText("Düşman uçağı kilitlendi!\nSeviye 12");
    text.SetFontSize(56);
    GameObject& eye = GameObject::Create("camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    GameObject& label = GameObject::Create("label");
    label.AddComponent<WorldText>().SetText("GO!");
    label.Transform().SetPosition({0, 0, 10});

    UiSystem& ui = UiSystem::Instance();
    // The first builds may allocate while buffers grow and glyphs are rasterised, so they stay
    // outside the count.
    for (int i = 0; i < 3; ++i) {
        ui.BuildDrawList();
    }
    const std::size_t before = AllocationCounter::Count();
    for (int i = 0; i < 50; ++i) {
        // A new fill amount and label depth in each pass change the geometry, so an unchanged list
        // cannot be what keeps the count at zero.
        bar.SetFillAmount(static_cast<float>(i) / 50.0f);
        label.Transform().SetPosition({0, 0, 10.0f + static_cast<float>(i) * 0.01f});
        ui.ReadInput();
        ui.BuildDrawList();
    }
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    // Guards against a pass that allocates nothing because it draws nothing.
    EXPECT_FALSE(ui.FrameDrawList().Empty());
}

TEST_F(UiAllocationTest, WarmedUpDragsWorldCanvasesAndLabelsAllocateNothing) {
    Canvas& canvas = MakeCanvas();
    RectTransform& handle = MakeElement(canvas, "handle", Sized(400, 400));
    handle.GameObject().AddComponent<Image>();
    auto& counter = handle.GameObject().AddComponent<DragCounter>();
    GameObject& eye = GameObject::Create("camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<Camera>();
    GameObject& radar = GameObject::Create("radar");
    radar.Transform().SetPosition({0, 0, 10});
    radar.AddComponent<RectTransform>();
    radar.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
    radar.AddComponent<Image>();
    auto& label = GameObject::Create("fps").AddComponent<OverlayLabel>();
    label.SetText("16.7 ms (60 fps)");
    label.SetFontSize(40);

    ProgrammaticInput input;
    // The press lands on the centre of the handle and is not released, so the counted frames run
    // with the pointer held.
    input.PointerDown({540, 960});
    Runtime::Step();
    for (int i = 0; i < 3; ++i) {
        input.PointerMove({540.0f + static_cast<float>(i), 960});
        Runtime::Step();
    }
    const std::size_t before = AllocationCounter::Count();
    for (int i = 0; i < 50; ++i) {
        // Moves the element under the resting pointer, which makes placement carry the new
        // transform back into the rectangle. The pointer itself stays put, so the drag count does
        // not grow here.
        handle.Transform().SetPosition({540.0f + static_cast<float>(i), 960, 0});
        UiSystem::Instance().ReadInput();
        UiSystem::Instance().BuildDrawList();
    }
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    EXPECT_EQ(counter.drags, 2);  // the first move went nowhere
    // The radar is the one world-space canvas, and it has to be in the frame for the count to
    // cover that path.
    EXPECT_EQ(UiSystem::Instance().FrameWorldCanvases().size(), 1u);
}

}  // namespace
}  // namespace Engine::UiTesting
