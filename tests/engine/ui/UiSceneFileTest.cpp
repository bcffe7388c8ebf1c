/*
 * Loads a small win screen from scene JSON and checks that a click handler named in the file ends
 * up bound to a component method. WinScreen builds the JSON around a given method and target, the
 * loader turns it into live objects, and a simulated tap travels through Runtime::Step to the
 * handler's counter. The second test feeds in a method name that does not exist and expects
 * loading itself to fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/ProgrammaticInput.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileError.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandlerMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/Text.h"

namespace Engine::UiTesting {

class UiSceneLevelButtons : public Component {
public:
    int nextClicks = 0;
    void OnNextButtonClick() { ++nextClicks; }
};

// The scene JSON refers to the component and its method by these names as text, so renaming either
// also means changing WinScreen and the tests.
ENGINE_REGISTER_COMPONENT(UiSceneLevelButtons)
ENGINE_REGISTER_HANDLER(UiSceneLevelButtons, OnNextButtonClick)

namespace {

// The target is spliced in as raw JSON, while the method goes unescaped between quotes that the
// template supplies. The tests index the loaded objects in file order: canvas 0, director 1, next
// 2, label 3.
std::string WinScreen(const std::string& method,
                      const std::string& target = R"({"ref": "director", "component": "UiSceneLevelButtons"})") {
    return R"({"objects": [
      {"id": "canvas", "name": "HUD", "components": [
        {"type": "RectTransform"}, {"type": "CanvasScaler"}, {"type": "Canvas", "fields": {"sortingOrder": 2}}]},
      {"id": "director", "name": "Director", "components": [{"type": "UiSceneLevelButtons"}]},
      {"id": "next", "name": "Next", "parent": "canvas", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                             "anchoredPosition": [0, 200], "sizeDelta": [400, 150]}},
        {"type": "Image", "fields": {"sprite": "button", "color": "#3399FF"}},
        {"type": "Button", "fields": {"onClick": [
          {"target": )" +
           target + R"(, "method": ")" + method + R"("}]}}]},
      {"id": "label", "name": "Label", "parent": "next", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Text", "fields": {"text": "İLERİ", "fontSize": 60, "alignment": "MiddleCenter"}}]}
    ]})";
}

class UiSceneFileTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Done before any scene is loaded, because the file refers to its sprite by the name
        // "button".
        ProceduralSprites::RegisterAll();
    }
};

TEST_F(UiSceneFileTest, ButtonFromAFileClicksItsBoundHandler) {
    // This target names no component, so the handler has to be found on the director from the
    // method name.
    const auto objects = SceneFileLoader::LoadScene(
        SceneFile::Parse("win.json", WinScreen("OnNextButtonClick", R"({"ref": "director"})"), SceneFile::Kind::Scene));
    auto* buttons = objects[1]->GetComponent<UiSceneLevelButtons>();
    const auto* image = objects[2]->GetComponent<Image>();
    const auto* label = objects[3]->GetComponent<Text>();
    ASSERT_TRUE(buttons != nullptr && image != nullptr && label != nullptr);
    EXPECT_EQ(image->GetSprite()->Name(), "button");
    EXPECT_EQ(label->GetText(), "İLERİ");
    ProgrammaticInput input;
    // In x the button spans 340..740 and 200 + 150 / 2 = 275, so the tap lands on its centre. The
    // label is stretched over the same area, so its text must not keep the click from the button.
    input.Tap({540, 275});  // the button spans y 200..350 at the bottom centre
    Runtime::Step();
    EXPECT_EQ(buttons->nextClicks, 1);
}

TEST_F(UiSceneFileTest, UnknownHandlerMethodIsAFileErrorNamingIt) {
    // The method name has one t too few, and it must be rejected whether or not the target names
    // the component.
    for (const std::string target :
         {R"({"ref": "director", "component": "UiSceneLevelButtons"})", R"({"ref": "director"})"}) {
        SCOPED_TRACE(target);
        try {
            SceneFileLoader::LoadScene(
                SceneFile::Parse("win.json", WinScreen("OnNextButonClick", target), SceneFile::Kind::Scene));
            // Reached when nothing was thrown; it records the failure and lets the loop go on to
            // the other target.
            ADD_FAILURE() << "loaded";
        } catch (const SceneFileError& error) {
            EXPECT_NE(std::string(error.what()).find("OnNextButonClick"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("win.json"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Engine::UiTesting
