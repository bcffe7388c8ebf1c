#include "helper/SaveLoadManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/MemoryPrefsStore.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "tests/helper/CultureCases.h"

namespace Vesk::Helper {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Idle::HugeNumber;
using Mervane::Numerics::BigRational;

class SaveLoadManagerTest : public Testing::CultureTest {
protected:
    SaveLoadManagerTest() {
        auto store = std::make_unique<Engine::MemoryPrefsStore>();
        store_ = store.get();
        PlayerPrefs::UseStore(std::move(store));
    }
    ~SaveLoadManagerTest() override { PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>()); }

    SaveLoadManager& manager_ = SaveLoadManager::Instance();
    Engine::MemoryPrefsStore* store_ = nullptr;
};

TEST_P(SaveLoadManagerTest, OfflineGoldIsStoredWithThreeDecimalsAndSavedAtOnce) {
    manager_.SetCollectedOfflineGold(HugeNumber(BigRational(2469, 2)));
    EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD), Localized("1234.500"));
    EXPECT_FALSE(store_->HasUnsavedChanges());
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().GetValue() == BigRational(2469, 2));
}

TEST_P(SaveLoadManagerTest, OfflineGoldOnAnEmptyStoreIsZeroAndStoresZero) {
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().IsZero());
    EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD), "0");
    EXPECT_TRUE(store_->HasUnsavedChanges());
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().IsZero());
}

TEST_P(SaveLoadManagerTest, DamagedOfflineGoldCountsAsZeroWithOneWarningAndIsKept) {
    for (const std::string damaged : {"", "abc", "12a", "1e5", "NaN", "3 / 4", "--1", "1.2.3"}) {
        const std::string text = Localized(damaged);
        PlayerPrefs::SetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD, text);
        LogCapture log;
        EXPECT_TRUE(manager_.GetCollectedOfflineGold().IsZero()) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "COLLECTED_OFFLINE_GOLD")) << text;
        EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD), text);
    }
}

TEST_P(SaveLoadManagerTest, OfflineSecondsCountFromTheLastSave) {
    EXPECT_EQ(manager_.GetOfflineSeconds(), 0.0);
    PlayerPrefs::SetString(SaveLoadManager::LAST_QUIT_TIME,
                           std::to_string(SaveLoadManager::LocalNowTicks() - 600 * 10'000'000LL));
    const double seconds = manager_.GetOfflineSeconds();
    EXPECT_GE(seconds, 600.0);
    EXPECT_LT(seconds, 660.0);

    manager_.SaveGame(Idle::CurrencyData());
    EXPECT_GE(manager_.GetOfflineSeconds(), 0.0);
    EXPECT_LT(manager_.GetOfflineSeconds(), 60.0);
}

TEST_P(SaveLoadManagerTest, DamagedQuitTimeCountsNoOfflineTimeWithOneWarningAndIsKept) {
    for (const std::string damaged : {"", "abc", "-5", "+5", " 5", "12 34", "1.5", "99999999999999999999"}) {
        PlayerPrefs::SetString(SaveLoadManager::LAST_QUIT_TIME, damaged);
        LogCapture log;
        EXPECT_EQ(manager_.GetOfflineSeconds(), 0.0) << damaged;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << damaged;
        EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::LAST_QUIT_TIME), damaged);
    }
}

TEST_P(SaveLoadManagerTest, SavedGameRestoresTheRunTimeTypeOfAPolymorphicField) {
    Idle::GrowingCurrencyData gold;
    gold.initialAmount = 99.5f;
    gold.productionIncome.initialValue = 1.5f;
    gold.productionIncome.initialUpgradeCost = 10.0f;
    gold.Init();
    gold.Product(2.0f);
    std::unique_ptr<Idle::CurrencyData> saved = gold.Clone();
    manager_.SaveGame(saved);
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveLoadManager::LAST_QUIT_TIME));

    const auto restored = SerializationManager::DeserializeObject<std::unique_ptr<Idle::CurrencyData>>(
        PlayerPrefs::GetString(SaveLoadManager::SAVED_DATA));
    const auto* growing = dynamic_cast<const Idle::GrowingCurrencyData*>(restored.get());
    ASSERT_NE(growing, nullptr);
    EXPECT_TRUE(growing->GetAmount().GetValue() == BigRational(1025, 10));
    EXPECT_TRUE(growing->productionIncome.GetUpgradeCost().IsEqual(HugeNumber(10)));

    manager_.DeleteSavedGame();
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveLoadManager::SAVED_DATA));
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveLoadManager::LAST_QUIT_TIME));
    manager_.DeleteSavedGame();
}

AC_CULTURE_CASES(SaveLoadManagerTest);

class SaveLoadFlags : public SaveLoadManagerTest {};

TEST_P(SaveLoadFlags, OnlyOneCountsAsSet) {
    EXPECT_FALSE(manager_.GetMusicMute());
    PlayerPrefs::SetInt(SaveLoadManager::MUSIC, 2);
    EXPECT_FALSE(manager_.GetMusicMute());
    manager_.SetMusicMute(true);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveLoadManager::MUSIC), 1);
    EXPECT_FALSE(store_->HasUnsavedChanges());
    EXPECT_TRUE(manager_.GetMusicMute());
    manager_.SetSFXMute(true);
    EXPECT_TRUE(manager_.GetSFXMute());
    manager_.SetSFXMute(false);
    EXPECT_FALSE(manager_.GetSFXMute());

    EXPECT_FALSE(manager_.IsTutorialFinished());
    manager_.FinishTutorial();
    EXPECT_TRUE(manager_.IsTutorialFinished());
    manager_.ResetTutorial();
    EXPECT_FALSE(manager_.IsTutorialFinished());
    EXPECT_FALSE(store_->HasUnsavedChanges());
}

AC_CULTURE_CASES(SaveLoadFlags);

class SaveLoadLanguage : public ::testing::TestWithParam<std::pair<std::string_view, int>> {
protected:
    SaveLoadLanguage() {
        auto store = std::make_unique<Engine::MemoryPrefsStore>();
        store_ = store.get();
        PlayerPrefs::UseStore(std::move(store));
    }
    ~SaveLoadLanguage() override { PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>()); }

    Engine::MemoryPrefsStore* store_ = nullptr;
};

TEST_P(SaveLoadLanguage, DefaultComesFromTheDeviceLanguageOnFirstQuery) {
    const auto [culture, expected] = GetParam();
    SaveLoadManager& manager = SaveLoadManager::Instance();
    {
        Base::ScopedCulture device(Testing::CultureNamed(culture));
        EXPECT_EQ(manager.GetLanguage(), expected);
    }
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveLoadManager::LANGUAGE));
    EXPECT_FALSE(store_->HasUnsavedChanges());
    Base::ScopedCulture changed(Testing::CultureNamed(expected == 1 ? "en-US" : "tr-TR"));
    EXPECT_EQ(manager.GetLanguage(), expected);
    manager.SetLanguage(1 - expected);
    EXPECT_EQ(manager.GetLanguage(), 1 - expected);
}

INSTANTIATE_TEST_SUITE_P(Devices, SaveLoadLanguage,
                         ::testing::Values(std::pair<std::string_view, int>{"tr-TR", 1}, std::pair<std::string_view, int>{"en-US", 0},
                                           std::pair<std::string_view, int>{"de-DE", 0}, std::pair<std::string_view, int>{"", 0}));

}  // namespace
}  // namespace Vesk::Helper
