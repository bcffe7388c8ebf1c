/*
 * Checks how LocalizationManager picks its starting language, changes it, stores it and tells its
 * listeners. A language given for the run comes first, then the stored index, then the device
 * language. The tests put these in place before MakeManager, because the choice is read right
 * after it without stepping a frame. A later change goes through SetLocalization or
 * SwitchCurrentLocalizationData, which store the index (EN is 0, TR is 1) and call the listeners.
 */
#include "localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SystemLanguage.h"
#include "helper/SaveLoadManager.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;

class LocalizationManagerTest : public LocalizationTest {
protected:
    // The returned reference belongs to the engine's world, not to the test, and is valid only
    // until its object is destroyed.
    static LocalizationManager& MakeManager() {
        return Engine::GameObject::Create("Localization").AddComponent<LocalizationManager>();
    }
    // The default of -1 is no language's index, so a preference that was never written can't pass
    // for English, which is 0.
    static int StoredLanguage() { return PlayerPrefs::GetInt(SaveLoadManager::LANGUAGE, -1); }
};

TEST_F(LocalizationManagerTest, AFirstRunOnATurkishDeviceStartsInTurkishAndSwitchingCycles) {
    const ScopedDeviceLanguage turkish("tr_TR.UTF-8");
    LocalizationManager& manager = MakeManager();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::TR);
    EXPECT_EQ(manager.LanguageIndex(), 1);
    // The first run writes the device's choice at once, before any switch is made.
    EXPECT_EQ(StoredLanguage(), 1);
    EXPECT_EQ(manager.GetUIStringFromCode("HELLO", "-"), "Merhaba");

    manager.SwitchCurrentLocalizationData();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::EN);
    EXPECT_EQ(manager.LanguageIndex(), 0);
    EXPECT_EQ(StoredLanguage(), 0);
    // The switch must also save the preference, not just set it, or the choice could be lost when
    // the game ends.
    EXPECT_FALSE(prefs_->HasUnsavedChanges());
    EXPECT_EQ(manager.GetUIStringFromCode("HELLO", "-"), "Hello");

    // From index 1 the cycle went to 0, and from 0 it goes to 1 again, so two switches lead back
    // to the start.
    manager.SwitchCurrentLocalizationData();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::TR);
    EXPECT_EQ(StoredLanguage(), 1);
}

TEST_F(LocalizationManagerTest, AFirstRunOnAnyOtherDeviceStartsInEnglish) {
    for (const char* locale : {"en_US.UTF-8", "de_DE", "C"}) {
        // The manager of the round before stored 0. Left in place, that would decide the language
        // and the locale would no longer be tested.
        PlayerPrefs::DeleteAll();
        const ScopedDeviceLanguage device(locale);
        LocalizationManager& manager = MakeManager();
        EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::EN) << locale;
        EXPECT_EQ(StoredLanguage(), 0) << locale;
        // The manager goes away within its round, so that the next one doesn't start beside it.
        Engine::Object::DestroyImmediate(manager.GameObject());
    }
}

TEST_F(LocalizationManagerTest, TheStoredLanguageWinsOverTheDeviceAndTheCycleStartsThere) {
    const ScopedDeviceLanguage english("en_GB");
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 1);
    LocalizationManager& manager = MakeManager();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::TR);
    manager.SwitchCurrentLocalizationData();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::EN);
    EXPECT_EQ(StoredLanguage(), 0);
}

TEST_F(LocalizationManagerTest, ALanguageGivenForTheRunWinsAndIsStoredOnlyOnAChange) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 0);
    Engine::SystemLanguage::SetOverride("tr");
    LocalizationManager& manager = MakeManager();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::TR);
    EXPECT_EQ(manager.GetUIStringFromCode("PLAY", "-"), "OYNA");
    // The language of the run is used but not written: the player's stored 0 survives the start in
    // Turkish.
    EXPECT_EQ(StoredLanguage(), 0);
    manager.SwitchCurrentLocalizationData();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::EN);
    // Storing English writes the same 0 that was there before, so it takes the second switch,
    // which stores 1, to show that a change is written.
    EXPECT_EQ(StoredLanguage(), 0);
    manager.SwitchCurrentLocalizationData();
    EXPECT_EQ(StoredLanguage(), 1);
}

TEST_F(LocalizationManagerTest, AStoredIndexThatNamesNoLanguageGivesEnglishWithAWarningAndIsKept) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 5);
    // The capture starts before the manager is made, since the warning comes while it picks its
    // language.
    LogCapture log;
    LocalizationManager& manager = MakeManager();
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::EN);
    EXPECT_EQ(manager.LanguageIndex(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LANGUAGE 5"));
    // The manager falls back to index 0 for itself but leaves the unknown 5 in the preferences.
    EXPECT_EQ(StoredLanguage(), 5);
    EXPECT_EQ(manager.GetUIStringFromCode("HELLO", "-"), "Hello");
}

TEST_F(LocalizationManagerTest, EveryChangeIsAnnouncedToTheListenersInOrderEvenWithoutAChange) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 0);
    LocalizationManager& manager = MakeManager();
    std::vector<std::string> heard;
    // This listener looks up a text while it is being called, which shows that the new language is
    // in force before the announcement goes out.
    manager.AddFunctionToChangeEvent([&] { heard.push_back("first " + manager.GetUIStringFromCode("HELLO", "")); });
    const auto second = manager.AddFunctionToChangeEvent([&] { heard.push_back("second"); });

    // English is current already, yet both listeners are called.
    manager.SetLocalization(GameLanguage::EN);
    manager.SetLocalization(GameLanguage::TR);
    EXPECT_EQ(StoredLanguage(), 1);
    EXPECT_TRUE(manager.RemoveFunctionFromChangeEvent(second));
    manager.SwitchCurrentLocalizationData();
    // Setting EN gives the first two entries and setting TR the next two. The second listener is
    // then removed, so the switch from TR to EN adds only "first Hello".
    EXPECT_EQ(heard, (std::vector<std::string>{"first Hello", "second", "first Merhaba", "second", "first Hello"}));
    EXPECT_FALSE(manager.RemoveFunctionFromChangeEvent(second));
}

TEST_F(LocalizationManagerTest, SettingALanguageWithoutTablesChangesNothing) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 1);
    LocalizationManager& manager = MakeManager();
    int heard = 0;
    manager.AddFunctionToChangeEvent([&] { ++heard; });
    LogCapture log;
    // The value 2 has no data in the manager. The call is refused with one warning before anything
    // is stored or announced, and Turkish stays.
    manager.SetLocalization(static_cast<GameLanguage>(2));
    EXPECT_EQ(manager.CurrentLanguage(), GameLanguage::TR);
    EXPECT_EQ(StoredLanguage(), 1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(LocalizationManagerTest, HoldsOneDataPerLanguageEnglishFirst) {
    LocalizationManager& manager = MakeManager();
    ASSERT_EQ(manager.LocalizationDatas().size(), 2u);
    EXPECT_EQ(manager.LocalizationDatas().begin()->first, GameLanguage::EN);
    for (const auto& [language, data] : manager.LocalizationDatas()) {
        // A key that differed from its data's own language would make the manager answer in the
        // wrong language.
        EXPECT_EQ(data.GetGameLanguage(), language);
    }
}

TEST_F(LocalizationManagerTest, LookUpsUseTheirTableAndColumnAndWarnWithTheirType) {
    PlayerPrefs::SetInt(SaveLoadManager::LANGUAGE, 0);
    LocalizationManager& manager = MakeManager();
    EXPECT_EQ(manager.GetTutorialFromCode("STEP_1", "-"), "Drag, then aim");
    // This call names its table and column itself, while the two shorter look-ups fix the table
    // and read CONTENT.
    EXPECT_EQ(manager.GetTextFromCodeAndColumnName(LocalizedType::UI, "HELLO", "-", "NOTE"), "greeting");
    EXPECT_EQ(manager.GetUIStringFromCode("COUNT", "-"), "10");
    LogCapture log;
    EXPECT_EQ(manager.GetTutorialFromCode("HELLO", "given default"), "given default");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "There is localization error. TYPE : Tutorial ||| CODE :HELLO ||| COLUMN NAME : CONTENT"));
}

}  // namespace
}  // namespace Vesk::Helper::Testing
