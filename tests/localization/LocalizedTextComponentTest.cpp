/*
 * Checks the component that writes a localized text into the Text on its own object. The views
 * come from a small JSON scene or are built by hand, and nothing is looked up until Runtime::Step
 * runs the first frame. In that frame a view finds or makes the LocalizationManager, shows its
 * text and starts listening, so later language changes reach it without another step. The tests
 * therefore set the stored language and open their log capture before the step.
 */
#include "localization/LocalizedTextComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneFileLoader.h"
#include "engine/ui/Text.h"
#include "helper/SaveLoadManager.h"
#include "localization/LocalizationManager.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::Runtime;

// A designer's text view: a UI text with its own words and a localized code.
constexpr std::string_view kViews = R"({"objects": [
  {"id": "manager", "name": "LocalizationManager", "components": [{"type": "LocalizationManager"}]},
  {"id": "hello", "name": "Hello", "components": [
    {"type": "Text", "fields": {"text": "designer hello"}},
    {"type": "LocalizedTextComponent", "fields": {"localizedCode": "HELLO"}}]},
  {"id": "unknown", "name": "Unknown", "components": [
    {"type": "Text", "fields": {"text": "designer words"}},
    {"type": "LocalizedTextComponent", "fields": {"localizedCode": "MISSING", "localizedType": "Tutorial",
                                                   "specificColumnName": true, "localizedColumnName": "NOTE"}}]}
]})";

class LocalizedTextComponentTest : public LocalizationTest {
protected:
    void Load(std::string_view json) {
        Engine::SceneFileLoader::LoadScene(Engine::SceneFile::Parse("views", json, Engine::SceneFile::Kind::Scene));
    }
    // The name must belong to a live object with a Text, as neither pointer is checked.
    static std::string TextOf(const char* name) {
        return GameObject::Find(name)->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(LocalizedTextComponentTest, ShowsTheCurrentLanguageFromTheFirstFrameAndFollowsEveryChange) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 1);
    Load(kViews);
    // Loading alone leaves the designer's words in place; the first step replaces them.
    EXPECT_EQ(TextOf("Hello"), "designer hello");
    Runtime::Step();
    EXPECT_EQ(TextOf("Hello"), "Merhaba");

    LocalizationManager::Instance().SwitchCurrentLocalizationData();
    // No step lies between the switch and this check: the change event itself updates the text.
    EXPECT_EQ(TextOf("Hello"), "Hello");
    LocalizationManager::Instance().SetLocalization(GameLanguage::TR);
    EXPECT_EQ(TextOf("Hello"), "Merhaba");
}

TEST_F(LocalizedTextComponentTest, AnUnknownCodeKeepsTheDesignerTextAndWarnsOfTheInterfaceTable) {
    Load(kViews);
    LogCapture log;
    Runtime::Step();
    EXPECT_EQ(TextOf("Unknown"), "designer words");
    // The text view reads the interface table's "CONTENT", whatever table and column it names.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "There is localization error. TYPE : UI ||| CODE :MISSING ||| COLUMN NAME : CONTENT"));
    // Both views ran in this step, so the single warning also shows that the one with a known code
    // stayed silent and that the failed look-up happened once.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(LocalizedTextComponentTest, ANumberCellIsShownAsItsText) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 0);
    GameObject& object = GameObject::Create("Count");
    object.AddComponent<Engine::Text>().SetText("designer");
    // The code is set after AddComponent, which is early enough because the view doesn't read it
    // before the first step.
    object.AddComponent<LocalizedTextComponent>().localizedCode = "COUNT";
    Runtime::Step();
    EXPECT_EQ(object.GetComponent<Engine::Text>()->GetText(), "10");
}

TEST_F(LocalizedTextComponentTest, AViewMakesTheManagerWhenNoSceneHoldsOne) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 0);
    GameObject& object = GameObject::Create("Play");
    object.AddComponent<Engine::Text>();
    object.AddComponent<LocalizedTextComponent>().localizedCode = "PLAY";
    // Registered reports the current manager without making one, so the check doesn't disturb what
    // it tests. Adding the components has not made a manager yet; the step does.
    EXPECT_EQ(LocalizationManager::Registered(), nullptr);
    Runtime::Step();
    const LocalizationManager* manager = LocalizationManager::Registered();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Name(), "LocalizationManager");
    EXPECT_EQ(object.GetComponent<Engine::Text>()->GetText(), "PLAY");
}

TEST_F(LocalizedTextComponentTest, ADestroyedViewStopsListeningAndMakesNoManager) {
    Load(kViews);
    Runtime::Step();
    LocalizationManager& manager = LocalizationManager::Instance();
    int others = 0;
    // The test's own listener proves that the event still went out after both views were gone. A
    // view still registered would be called here for an object that no longer exists.
    manager.AddFunctionToChangeEvent([&] { ++others; });
    Engine::Object::DestroyImmediate(*GameObject::Find("Hello"));
    Engine::Object::DestroyImmediate(*GameObject::Find("Unknown"));
    manager.SwitchCurrentLocalizationData();
    EXPECT_EQ(others, 1);

    // A view going away after the manager did makes none.
    Load(R"({"objects": [{"id": "v", "name": "Late", "components": [
      {"type": "Text"}, {"type": "LocalizedTextComponent", "fields": {"localizedCode": "HELLO"}}]}]})");
    // The step lets the late view start listening, so that it has something to take back when it
    // is destroyed. The manager reference is used after the second load, so the test relies on the
    // manager outliving it.
    Runtime::Step();
    // The order matters: with the manager gone first, a view that asked for the instance while
    // being destroyed would bring a new one into being.
    Engine::Object::DestroyImmediate(manager.GameObject());
    Engine::Object::DestroyImmediate(*GameObject::Find("Late"));
    EXPECT_EQ(LocalizationManager::Registered(), nullptr);
    // The search by name also covers a manager object that exists without being registered.
    EXPECT_EQ(GameObject::Find("LocalizationManager"), nullptr);
}

TEST_F(LocalizedTextComponentTest, AViewWithoutATextWarnsAndDoesNothingMore) {
    GameObject& object = GameObject::Create("Bare");
    object.AddComponent<LocalizedTextComponent>().localizedCode = "HELLO";
    LogCapture log;
    Runtime::Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Bare\" has no Text"));
    // The view gives up before it asks for the manager, so none is made for an object that can't
    // show a text.
    EXPECT_EQ(LocalizationManager::Registered(), nullptr);
}

}  // namespace
}  // namespace Vesk::Helper::Testing
