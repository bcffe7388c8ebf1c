/*
 * Checks how player state is written to PlayerPrefs and read back: offline gold, the quit time,
 * the saved game, the mute and tutorial flags and the language. The fixtures install an empty
 * in-memory store before a test and another one after it, so no key passes from one test to the
 * next although the manager is a shared instance. Tests either go through the manager's setters or
 * plant raw text under its keys, then look at the value returned, the text left in the store and
 * the warnings logged. Time zone, locale variables and culture belong to the whole process, so
 * scoped guards change them and put them back.
 */
#include "helper/SaveLoadManager.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// Runs its tests once per culture, with a fresh store for each run.
class SaveLoadManagerTest : public Testing::CultureTest {
protected:
    SaveLoadManagerTest() {
        auto store = std::make_unique<Engine::MemoryPrefsStore>();
        // The raw pointer is taken before the move, because UseStore receives the ownership and
        // leaves the local pointer empty.
        store_ = store.get();
        PlayerPrefs::UseStore(std::move(store));
    }
    ~SaveLoadManagerTest() override { PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>()); }

    // Bound before the constructor body runs, so the manager is obtained before the new store is
    // installed.
    SaveLoadManager& manager_ = SaveLoadManager::Instance();
    // Does not own the store; it is there to ask whether changes are still unsaved.
    Engine::MemoryPrefsStore* store_ = nullptr;
};

TEST_P(SaveLoadManagerTest, OfflineGoldIsStoredWithThreeDecimalsAndSavedAtOnce) {
    // 2469/2 is 1234.5, which is padded to three decimals and written with the decimal separator
    // of the current culture. The culture's name goes under a second key, so the text can be read
    // after the culture has changed.
    manager_.SetCollectedOfflineGold(HugeNumber(BigRational(2469, 2)));
    EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD), Localized("1234.500"));
    EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD_CULTURE), GetParam());
    EXPECT_FALSE(store_->HasUnsavedChanges());
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().GetValue() == BigRational(2469, 2));
}

TEST_P(SaveLoadManagerTest, OfflineGoldOnAnEmptyStoreIsZeroAndStoresZero) {
    // Reading a missing amount also writes "0" to the store but does not save it, hence the
    // unsaved change below. The second read then finds that stored zero.
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().IsZero());
    EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD), "0");
    EXPECT_TRUE(store_->HasUnsavedChanges());
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().IsZero());
}

TEST_P(SaveLoadManagerTest, DamagedOfflineGoldCountsAsZeroWithOneWarningAndIsKept) {
    // Exponents, fractions, doubled signs and trailing characters are rejected as a whole; no
    // leading part such as the 12 of "12a" is used.
    for (const std::string damaged : {"", "abc", "12a", "1e5", "nan", "NaN1", "3 / 4", "--1", "1.2.3"}) {
        const std::string text = Localized(damaged);
        PlayerPrefs::SetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD, text);
        // Created anew in each round, so the count covers a single read.
        LogCapture log;
        EXPECT_TRUE(manager_.GetCollectedOfflineGold().IsZero()) << text;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "COLLECTED_OFFLINE_GOLD")) << text;
        // Unlike a missing amount, a damaged one is not replaced by "0"; the text stays as it was
        // found.
        EXPECT_EQ(PlayerPrefs::GetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD), text);
    }
}

TEST_P(SaveLoadManagerTest, OfflineGoldWithoutItsCultureIsReadInTheCurrentOne) {
    // No culture key is written here, so the reader has to fall back to the current culture.
    PlayerPrefs::SetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD, Localized("1234.500"));
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().GetValue() == BigRational(2469, 2));

    // The culture's own NaN symbol is a legal amount and reads as NaN, whereas text that merely
    // resembles it, such as "NaN1", counts as damage.
    PlayerPrefs::SetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD, std::string(Base::Culture::Current().NaNSymbol()));
    EXPECT_EQ(manager_.GetCollectedOfflineGold().GetValue().SpecialValue(), Mervane::Numerics::SpecialValues::NaN);
}

TEST_P(SaveLoadManagerTest, OfflineGoldInAnUnknownCultureIsReadInTheCurrentOneWithAWarning) {
    PlayerPrefs::SetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD, Localized("12.500"));
    PlayerPrefs::SetString(SaveLoadManager::COLLECTED_OFFLINE_GOLD_CULTURE, "xx-Unknown");
    LogCapture log;
    EXPECT_TRUE(manager_.GetCollectedOfflineGold().GetValue() == BigRational(25, 2));
    // A single warning that names the culture key shows that the amount itself, 12.5, was still
    // accepted.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "COLLECTED_OFFLINE_GOLD_CULTURE"));
}

TEST_P(SaveLoadManagerTest, OfflineSecondsCountFromTheLastSave) {
    // With no quit time stored there is nothing to count from, so the result is zero.
    EXPECT_EQ(manager_.GetOfflineSeconds(), 0.0);
    // A tick is a ten-millionth of a second, so this puts the last save 600 seconds in the past.
    PlayerPrefs::SetString(SaveLoadManager::LAST_QUIT_TIME,
                           std::to_string(SaveLoadManager::LocalNowTicks() - 600 * 10'000'000LL));
    const double seconds = manager_.GetOfflineSeconds();
    EXPECT_GE(seconds, 600.0);
    // The extra minute leaves room for a slow run between storing the time and reading it.
    EXPECT_LT(seconds, 660.0);

    // Saving writes a new quit time, which brings the count back from ten minutes to nearly
    // nothing.
    manager_.SaveGame(Idle::CurrencyData());
    EXPECT_GE(manager_.GetOfflineSeconds(), 0.0);
    EXPECT_LT(manager_.GetOfflineSeconds(), 60.0);
}

// Puts the process in a fixed time zone for one test and gives the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The value is copied at once, because the pointer from getenv may become invalid when
        // setenv changes the variable.
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        // An unset variable and an empty one are different states, so a variable that was not
        // there before is removed again. The tzset call afterwards makes the C library read the
        // restored value.
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // A copy would restore the zone a second time, at the end of its own life.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> saved_;
};

// The clock the manager reads; std::time may run on a coarser clock that lags it across a second.
std::int64_t UnixSecondsNow() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

// The zone string follows POSIX, where a minus sign means east of UTC. Ticks stored in UTC by
// mistake would be 19,800 * 10,000,000 = 198,000,000,000 too low and fall outside the bounds at
// the end.
TEST_P(SaveLoadManagerTest, QuitTimeIsLocalTicksSinceYearOne) {
    // A zone 5:30 ahead of UTC. 2024-01-01 00:00 there is 738,885 days of 864,000,000,000 ticks
    // after 0001-01-01, and 2023-12-31 18:30 UTC: 1,704,067,200 - 19,800 Unix seconds.
    const ScopedTimeZone zone("IST-5:30");
    // The same moment on two scales: local ticks for what is stored, Unix seconds for what the
    // clock returns.
    constexpr std::int64_t kNewYearTicks = 638'396'640'000'000'000;
    constexpr std::int64_t kNewYearUnixSeconds = 1'704'047'400;
    constexpr std::int64_t kTicksPerSecond = 10'000'000;

    PlayerPrefs::SetString(SaveLoadManager::LAST_QUIT_TIME, "638396640000000000");
    // The clock is read before and after the call to bracket the result. Both readings drop the
    // fraction, so the upper bound adds one second: at 100.9 both give 100, and 100.9 lies between
    // 100 and 101.
    std::int64_t before = UnixSecondsNow();
    const double seconds = manager_.GetOfflineSeconds();
    std::int64_t after = UnixSecondsNow();
    EXPECT_GE(seconds, static_cast<double>(before - kNewYearUnixSeconds));
    EXPECT_LT(seconds, static_cast<double>(after + 1 - kNewYearUnixSeconds));

    before = UnixSecondsNow();
    manager_.SaveGame(Idle::CurrencyData());
    after = UnixSecondsNow();
    const std::string stored = PlayerPrefs::GetString(SaveLoadManager::LAST_QUIT_TIME);
    // Plain digits are required before parsing, since stoll would also accept leading spaces or a
    // sign and stop quietly at the first other character.
    ASSERT_EQ(stored.find_first_not_of("0123456789"), std::string::npos) << stored;
    const std::int64_t ticks = std::stoll(stored);
    // Turns the bracketing Unix seconds into local ticks by counting from the new year moment,
    // which is known on both scales.
    EXPECT_GE(ticks, kNewYearTicks + (before - kNewYearUnixSeconds) * kTicksPerSecond) << stored;
    EXPECT_LT(ticks, kNewYearTicks + (after + 1 - kNewYearUnixSeconds) * kTicksPerSecond) << stored;
}

TEST_P(SaveLoadManagerTest, DamagedQuitTimeCountsNoOfflineTimeWithOneWarningAndIsKept) {
    // Signs, spaces and decimals are refused, so only bare digits pass. The last entry has 20
    // digits and exceeds the largest 64-bit signed value, 9,223,372,036,854,775,807.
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
    // Init turns initialAmount into the balance, so it has to come before Product. The balance
    // then is 99.5 + 1.5 * 2 = 102.5, the 1025/10 expected below.
    gold.Init();
    gold.Product(2.0f);
    // Held by a pointer to the base class, so the derived type has to be recorded in the saved
    // text to be found again.
    std::unique_ptr<Idle::CurrencyData> saved = gold.Clone();
    manager_.SaveGame(saved);
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveLoadManager::LAST_QUIT_TIME));

    // Reads the stored text directly, with the same pointer type that was saved.
    const auto restored = SerializationManager::DeserializeObject<std::unique_ptr<Idle::CurrencyData>>(
        PlayerPrefs::GetString(SaveLoadManager::SAVED_DATA));
    const auto* growing = dynamic_cast<const Idle::GrowingCurrencyData*>(restored.get());
    ASSERT_NE(growing, nullptr);
    EXPECT_TRUE(growing->GetAmount().GetValue() == BigRational(1025, 10));
    EXPECT_TRUE(growing->productionIncome.GetUpgradeCost().IsEqual(HugeNumber(10)));

    // Deleting removes the saved game but keeps the quit time. The second call below has nothing
    // left to delete and must not throw.
    manager_.DeleteSavedGame();
    EXPECT_FALSE(PlayerPrefs::HasKey(SaveLoadManager::SAVED_DATA));
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveLoadManager::LAST_QUIT_TIME));
    manager_.DeleteSavedGame();
}

AC_CULTURE_CASES(SaveLoadManagerTest);

// Offline gold written on a device with one number format and read after it switched to another.
class OfflineGoldAcrossCultures : public ::testing::Test {
protected:
    // Not parameterized by culture, because the test itself goes through pairs of cultures.
    OfflineGoldAcrossCultures() { PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>()); }
    ~OfflineGoldAcrossCultures() override { PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>()); }
};

TEST_F(OfflineGoldAcrossCultures, WhatIsStoredReadsBackInEveryPairingOfCultures) {
    using Mervane::Numerics::BigInteger;
    using Mervane::Numerics::SpecialValues;
    // Three decimals are kept by cutting, not rounding: -2/3 is stored as -0.666 and reads back as
    // -666/1000, not -667/1000.
    const struct {
        const char* name;
        BigRational amount;
        BigRational readBack;  // the stored three decimals
    } amounts[] = {
        {"whole", BigRational(1234567), BigRational(1234567)},
        {"fractional", BigRational(2469, 2), BigRational(2469, 2)},
        {"beyond three decimals", BigRational(-2, 3), BigRational(-666, 1000)},
        {"10^100", BigRational(BigInteger::Pow(10, 100)), BigRational(BigInteger::Pow(10, 100))},
        {"NaN", BigRational::NaN(), BigRational::NaN()},
        {"+infinity", BigRational::PositiveInfinity(), BigRational::PositiveInfinity()},
        {"-infinity", BigRational::NegativeInfinity(), BigRational::NegativeInfinity()},
    };
    SaveLoadManager& manager = SaveLoadManager::Instance();
    // Three writing cultures, three reading cultures and seven amounts make 63 round trips on one
    // store, with each write replacing the amount before it.
    for (const std::string_view written : {"", "de-DE", "tr-TR"}) {
        for (const std::string_view read : {"", "de-DE", "tr-TR"}) {
            for (const auto& amount : amounts) {
                SCOPED_TRACE(std::string(amount.name) + " written in '" + std::string(written) + "', read in '" +
                             std::string(read) + "'");
                {
                    // The inner block ends the writing culture before the reading one begins. A
                    // German amount has a decimal comma, so it can be understood elsewhere only
                    // through the culture stored with it.
                    const Base::ScopedCulture culture(Testing::CultureNamed(written));
                    manager.SetCollectedOfflineGold(HugeNumber(amount.amount));
                }
                const Base::ScopedCulture culture(Testing::CultureNamed(read));
                LogCapture log;
                const BigRational value = manager.GetCollectedOfflineGold().GetValue();
                EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
                EXPECT_EQ(value.SpecialValue(), amount.readBack.SpecialValue());
                // NaN and the infinities are compared by kind above; comparing by value is left to
                // finite numbers.
                if (amount.readBack.SpecialValue() == SpecialValues::None) {
                    EXPECT_TRUE(value == amount.readBack) << value;
                }
            }
        }
    }
}

// A suite of its own that reuses the store set-up and the cultures of its base.
class SaveLoadFlags : public SaveLoadManagerTest {};

TEST_P(SaveLoadFlags, OnlyOneCountsAsSet) {
    EXPECT_FALSE(manager_.GetMusicMute());
    // A stored 2 is neither state the setter writes, and it counts as not muted.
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
    // Checked at the end of the sequence, so no change made by the setters above may still be
    // waiting for a save.
    EXPECT_FALSE(store_->HasUnsavedChanges());
}

// Parameterized tests run per suite, so the cases given to the base class do not reach the derived
// one.
AC_CULTURE_CASES(SaveLoadFlags);

// Sets the locale variables for one test and gives the old values back.
class ScopedLocaleEnvironment {
public:
    // A null argument unsets the variable, which keeps a setting of the machine from leaking into
    // the test.
    ScopedLocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
    }
    ~ScopedLocaleEnvironment() {
        // Values are restored in the order they were saved. Setting one name twice would therefore
        // end with its intermediate value, so each name is set once.
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
    ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copies the old value before the variable changes, for the pointer from getenv may not
        // outlive setenv.
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

    // Names with their earlier values; an empty optional stands for a variable that was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// One device: its locale variables, null where unset, and the language index expected from them, 1
// for Turkish and 0 for the rest.
struct DeviceLanguage {
    const char* lcAll;
    const char* lang;
    // The number-format culture, which must not matter.
    std::string_view culture;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct.
void PrintTo(const DeviceLanguage& device, std::ostream* out) {
    *out << "LC_ALL=" << (device.lcAll ? device.lcAll : "(unset)")
         << " LANG=" << (device.lang ? device.lang : "(unset)") << " culture "
         << (device.culture.empty() ? "invariant" : device.culture);
}

class SaveLoadLanguage : public ::testing::TestWithParam<DeviceLanguage> {
protected:
    SaveLoadLanguage() {
        auto store = std::make_unique<Engine::MemoryPrefsStore>();
        store_ = store.get();
        PlayerPrefs::UseStore(std::move(store));
    }
    ~SaveLoadLanguage() override { PlayerPrefs::UseStore(std::make_unique<Engine::MemoryPrefsStore>()); }

    Engine::MemoryPrefsStore* store_ = nullptr;
};

// The first query takes the language from the environment, then stores and saves it. From then on
// the stored value decides, until SetLanguage replaces it.
TEST_P(SaveLoadLanguage, DefaultComesFromTheSystemLanguageOnFirstQuery) {
    const DeviceLanguage device = GetParam();
    SaveLoadManager& manager = SaveLoadManager::Instance();
    {
        // The block ends before the environment is changed again, so the two guards do not
        // overlap.
        const ScopedLocaleEnvironment environment(device.lcAll, nullptr, device.lang);
        const Base::ScopedCulture culture(Testing::CultureNamed(device.culture));
        EXPECT_EQ(manager.GetLanguage(), device.expected);
    }
    EXPECT_TRUE(PlayerPrefs::HasKey(SaveLoadManager::LANGUAGE));
    EXPECT_FALSE(store_->HasUnsavedChanges());
    // Switches to the opposite language, so a manager that asked the system again would give the
    // wrong answer.
    const ScopedLocaleEnvironment changed(device.expected == 1 ? "en_US.UTF-8" : "tr_TR.UTF-8", nullptr, nullptr);
    EXPECT_EQ(manager.GetLanguage(), device.expected);
    manager.SetLanguage(1 - device.expected);
    EXPECT_EQ(manager.GetLanguage(), 1 - device.expected);
}

// The third device shows that LC_ALL wins over LANG. The rows with a Turkish culture but a result
// of 0 show that the number format has no say.
INSTANTIATE_TEST_SUITE_P(
    Devices, SaveLoadLanguage,
    ::testing::Values(DeviceLanguage{"tr_TR.UTF-8", nullptr, "en-US", 1}, DeviceLanguage{nullptr, "tr_TR", "", 1},
                      DeviceLanguage{"en_US.UTF-8", "tr_TR", "tr-TR", 0}, DeviceLanguage{nullptr, "de_DE", "tr-TR", 0},
                      DeviceLanguage{"C", nullptr, "tr-TR", 0}, DeviceLanguage{nullptr, nullptr, "tr-TR", 0}));

}  // namespace
}  // namespace Vesk::Helper
