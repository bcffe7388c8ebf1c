// The shipped game run in Turkish, as with --language tr: every localized text of the HUD shows
// its row of the Turkish interface table, none is missing from it, and switching the language
// re-reads the texts on the screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "HudTestSupport.h"
#include "engine/app/EngineServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemLanguage.h"
#include "engine/scene/BuildList.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedTextComponent.h"

namespace {

using Vesk::Helper::GameLanguage;
using Vesk::Helper::LocalizationManager;
using Vesk::Helper::LocalizedTextComponent;

class LocalizedHudTest : public GameTesting::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Engine::SystemLanguage::SetOverride("tr");
        Engine::EngineServices::Install();
        Engine::BuildList::Install();
        Engine::SceneManager::LoadSceneNow(0);
    }

    void TearDown() override {
        HudTest::TearDown();
        Engine::SceneManager::Reset();
        Engine::SystemLanguage::SetOverride("");
    }

    void RunUntil(std::string_view event, double seconds) {
        for (double run = 0.0; run < seconds && Events(event).empty(); run += 0.5) RunSeconds(0.5);
        ASSERT_FALSE(Events(event).empty()) << "no \"" << event << "\" within " << seconds << " s";
    }

    static std::string TextOf(const char* name) {
        return GameTesting::Require(GameTesting::Require(Engine::GameObject::Find(name)).GetComponent<Engine::Text>())
            .GetText();
    }

    // Every active localized text shows its code's row of the current language's table.
    static void ExpectEveryLocalizedTextFromTheTable(std::size_t atLeast) {
        const auto views = Engine::Object::FindObjectsOfType<LocalizedTextComponent>();
        EXPECT_GE(views.size(), atLeast);
        for (const LocalizedTextComponent* view : views) {
            EXPECT_EQ(GameTesting::Require(view->textComponent.Get()).GetText(),
                      LocalizationManager::Instance().GetUIStringFromCode(view->localizedCode, "<not in the table>"))
                << view->Name();
        }
    }

    bool LoggedLocalizationError() const {
        for (const auto& line : Events("log")) {
            if (line.at("message").get<std::string>().starts_with("There is localization error.")) return true;
        }
        return false;
    }
};

TEST_F(LocalizedHudTest, ATurkishRunShowsTheTurkishTextsAndEnglishAfterASwitch) {
    RunUntil("lose_screen_shown", 15.0);
    ASSERT_EQ(LocalizationManager::Instance().CurrentLanguage(), GameLanguage::TR);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LANGUAGE"), 1);  // the first run stores the device's language
    EXPECT_EQ(TextOf("Lose Title"), "GÖREV BAŞARISIZ");
    EXPECT_EQ(TextOf("Try Again Label"), "TEKRAR DENE");
    ExpectEveryLocalizedTextFromTheTable(2);
    EXPECT_FALSE(LoggedLocalizationError());

    LocalizationManager::Instance().SwitchCurrentLocalizationData();
    EXPECT_EQ(TextOf("Lose Title"), "MISSION FAILED");
    EXPECT_EQ(TextOf("Try Again Label"), "TRY AGAIN");
    ExpectEveryLocalizedTextFromTheTable(2);
}

}  // namespace
