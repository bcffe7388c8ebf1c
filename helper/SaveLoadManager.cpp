/*
 * Keeps settings, the saved game and offline progress as entries in PlayerPrefs; the object itself
 * holds no data, so each query reads the store afresh. The language, flag and gold setters save at
 * once, while StoreQuitTime and the gold reset only change the store and leave saving to a later
 * Save. Offline time is the difference of two LocalNowTicks readings, the earlier one stored by
 * SaveGame. Stored tick and gold texts are checked for their form before their value is used.
 */
#include "helper/SaveLoadManager.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <string>

#include <fmt/format.h>

#include "base/Culture.h"
#include "base/Exceptions.h"
#include "engine/core/Debug.h"
#include "engine/core/SystemLanguage.h"
#include "helper/GameLanguage.h"

namespace Vesk::Helper {

using Idle::HugeNumber;

SaveLoadManager* SaveLoadManager::instance = nullptr;

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::uint32_t kGoldDecimalPlaces = 3;

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Plain decimal digits that fit a signed 64-bit integer.
bool ParseTicks(std::string_view text, std::int64_t& ticks) {
    // from_chars would accept a leading minus for a signed type, so the digit test comes first; a
    // number too large for 64 bits, such as twenty nines, is then caught by the error code.
    if (!IsDigits(text)) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    return error == std::errc() && end == text.data() + text.size();
}

// The forms HugeNumber::ToFloatString writes in the culture: the culture's NaN and infinity
// symbols, or an optional "-", digits, and optionally the decimal separator and digits.
bool IsStoredHugeNumberText(std::string_view text, const Base::Culture& culture) {
    // The symbols are compared first, because negative infinity may begin with a minus that the
    // next step would strip.
    if (text == culture.NaNSymbol() || text == culture.PositiveInfinitySymbol() ||
        text == culture.NegativeInfinitySymbol()) {
        return true;
    }
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::string_view separator = culture.DecimalSeparator();
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return IsDigits(text);
    // With "." as separator, "-12.5" passes as "12" and "5", while "12." fails on its empty tail
    // and "1.2.3" on the point left in "2.3".
    return IsDigits(text.substr(0, at)) && IsDigits(text.substr(at + separator.size()));
}

}  // namespace

SaveLoadManager& SaveLoadManager::Instance() {
    if (instance == nullptr) instance = new SaveLoadManager();
    return *instance;
}

void SaveLoadManager::DeleteSavedGame() {
    if (Engine::PlayerPrefs::HasKey(SAVED_DATA)) Engine::PlayerPrefs::DeleteKey(SAVED_DATA);
}

bool SaveLoadManager::IsTutorialFinished() { return GetFlag(TUTORIAL); }

void SaveLoadManager::FinishTutorial() { SetFlag(TUTORIAL, true); }

void SaveLoadManager::ResetTutorial() { SetFlag(TUTORIAL, false); }

void SaveLoadManager::SetLanguage(int value) {
    Engine::PlayerPrefs::SetInt(LANGUAGE, value);
    Engine::PlayerPrefs::Save();
}

int SaveLoadManager::GetLanguage() {
    CheckForLanguage();
    return Engine::PlayerPrefs::GetInt(LANGUAGE);
}

void SaveLoadManager::CheckForLanguage() {
    // An existing value is kept, so a language chosen earlier is not overwritten by the device
    // language.
    if (Engine::PlayerPrefs::HasKey(LANGUAGE)) return;
    const bool turkish = Engine::SystemLanguage::Current() == "tr";
    SetLanguage(static_cast<int>(turkish ? GameLanguage::TR : GameLanguage::EN));
}

void SaveLoadManager::SetMusicMute(bool value) { SetFlag(MUSIC, value); }

void SaveLoadManager::SetSFXMute(bool value) { SetFlag(SFX, value); }

bool SaveLoadManager::GetMusicMute() { return GetFlag(MUSIC); }

bool SaveLoadManager::GetSFXMute() { return GetFlag(SFX); }

double SaveLoadManager::GetOfflineSeconds() {
    if (!Engine::PlayerPrefs::HasKey(LAST_QUIT_TIME)) return 0.0;
    const std::string stored = Engine::PlayerPrefs::GetString(LAST_QUIT_TIME);
    std::int64_t ticks = 0;
    if (!ParseTicks(stored, ticks)) {
        Engine::Debug::LogWarning(fmt::format("The stored {} \"{}\" is not a tick count; no offline time is counted.",
                                              LAST_QUIT_TIME, stored));
        return 0.0;
    }
    // Subtracting as integers keeps the difference exact, which doubles near 6e17 could not; a gap
    // of 600,000,000 ticks gives 60.0.
    return static_cast<double>(LocalNowTicks() - ticks) / static_cast<double>(kTicksPerSecond);
}

HugeNumber SaveLoadManager::GetCollectedOfflineGold() {
    if (!Engine::PlayerPrefs::HasKey(COLLECTED_OFFLINE_GOLD)) {
        ResetCollectedOfflineGold();
        return HugeNumber(0);
    }
    const std::string stored = Engine::PlayerPrefs::GetString(COLLECTED_OFFLINE_GOLD);
    const Base::Culture& culture = CollectedOfflineGoldCulture();
    if (!IsStoredHugeNumberText(stored, culture)) {
        Engine::Debug::LogWarning(
            fmt::format("The stored {} \"{}\" is not an amount; it counts as zero.", COLLECTED_OFFLINE_GOLD, stored));
        return HugeNumber(0);
    }
    return HugeNumber::Parse(stored, culture);
}

void SaveLoadManager::SetCollectedOfflineGold(const HugeNumber& hugeNumber) {
    StoreCollectedOfflineGold(hugeNumber.ToFloatString(kGoldDecimalPlaces));
    Engine::PlayerPrefs::Save();
}

void SaveLoadManager::ResetCollectedOfflineGold() { StoreCollectedOfflineGold("0"); }

void SaveLoadManager::StoreCollectedOfflineGold(const std::string& text) {
    // Both keys are written together, because the text can be read only with its own culture:
    // "1,5" checked against a culture with "." fails the digit test and would count as zero.
    Engine::PlayerPrefs::SetString(COLLECTED_OFFLINE_GOLD, text);
    Engine::PlayerPrefs::SetString(COLLECTED_OFFLINE_GOLD_CULTURE, std::string(Base::Culture::Current().Name()));
}

const Base::Culture& SaveLoadManager::CollectedOfflineGoldCulture() {
    if (!Engine::PlayerPrefs::HasKey(COLLECTED_OFFLINE_GOLD_CULTURE)) return Base::Culture::Current();
    const std::string name = Engine::PlayerPrefs::GetString(COLLECTED_OFFLINE_GOLD_CULTURE);
    // An unknown name falls back to the current culture, so the amount may still fail the form
    // check in GetCollectedOfflineGold.
    try {
        return Base::Culture::Get(name);
    } catch (const Base::ArgumentException&) {
        Engine::Debug::LogWarning(
            fmt::format("The stored {} \"{}\" is not a known culture; {} is read in the current one.",
                        COLLECTED_OFFLINE_GOLD_CULTURE, name, COLLECTED_OFFLINE_GOLD));
        return Base::Culture::Current();
    }
}

std::int64_t SaveLoadManager::LocalNowTicks() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
            now.time_since_epoch());
    // tm_gmtoff is the offset in seconds east of UTC, daylight saving included; at UTC+3 it is
    // 10,800, which adds 108,000,000,000 ticks.
    return kUnixEpochTicks + sinceEpoch.count() + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

void SaveLoadManager::SetFlag(std::string_view key, bool value) {
    Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

// Only a stored 1 reads as true; another number reads as false.
bool SaveLoadManager::GetFlag(std::string_view key) { return Engine::PlayerPrefs::GetInt(key) == 1; }

void SaveLoadManager::StoreQuitTime() {
    Engine::PlayerPrefs::SetString(LAST_QUIT_TIME, std::to_string(LocalNowTicks()));
}

}  // namespace Vesk::Helper
