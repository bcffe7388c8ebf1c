#pragma once
// The framework's persistent state in the engine's preferences, with every key it owns.
//
// "LAST_QUIT_TIME" holds the local date-time of the last SaveGame as ticks (100 ns since
// 0001-01-01) in plain decimal digits; "COLLECTED_OFFLINE_GOLD" a huge number as
// ToFloatString(3) text in the current culture (its NaN and infinity symbols included), with the
// name of that culture beside it under "COLLECTED_OFFLINE_GOLD_CULTURE" ("" for the invariant
// culture) so that the amount reads back after the device changed its number format; without
// that key it is read in the current culture. A stored text that is not in its form (a damaged
// or hand-edited preference) reads as 0 or zero with one logged warning and is left as it is.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Culture.h"
#include "engine/core/PlayerPrefs.h"
#include "helper/SerializationManager.h"
#include "helper/idle/HugeNumber.h"

namespace Vesk::Helper {

class SaveLoadManager {
public:
    static constexpr std::string_view SAVED_DATA = "SAVED_DATA";
    static constexpr std::string_view TUTORIAL = "TUTORIAL";
    static constexpr std::string_view LANGUAGE = "LANGUAGE";
    static constexpr std::string_view MUSIC = "MUSIC";
    static constexpr std::string_view SFX = "SFX";
    static constexpr std::string_view LAST_QUIT_TIME = "LAST_QUIT_TIME";
    static constexpr std::string_view COLLECTED_OFFLINE_GOLD = "COLLECTED_OFFLINE_GOLD";
    static constexpr std::string_view COLLECTED_OFFLINE_GOLD_CULTURE = "COLLECTED_OFFLINE_GOLD_CULTURE";

    // The single instance, created on first use (main thread only).
    static SaveLoadManager& Instance();

    void Init() {}

    // Stores the object's JSON under "SAVED_DATA" and the time under "LAST_QUIT_TIME"; the
    // store is not saved to disk here.
    template <class T>
    void SaveGame(const T& obj) {
        Engine::PlayerPrefs::SetString(SAVED_DATA, SerializationManager::SerializeObject(obj));
        StoreQuitTime();
    }
    // Removes "SAVED_DATA"; "LAST_QUIT_TIME" stays.
    void DeleteSavedGame();

    bool IsTutorialFinished();
    void FinishTutorial();
    void ResetTutorial();

    void SetLanguage(int value);
    // The stored language index, filled in from the device language on the first query.
    int GetLanguage();
    // When "LANGUAGE" is absent: 1 for a Turkish device, 0 for any other, saved at once.
    void CheckForLanguage();

    void SetMusicMute(bool value);
    void SetSFXMute(bool value);
    bool GetMusicMute();
    bool GetSFXMute();

    // Seconds since the last SaveGame (negative when the clock was set back); 0 before the first.
    double GetOfflineSeconds();
    // The amount the last SetCollectedOfflineGold stored (truncated to 3 decimals), whatever the
    // current culture; zero (and "0" stored, not saved) when the key is absent.
    Idle::HugeNumber GetCollectedOfflineGold();
    void SetCollectedOfflineGold(const Idle::HugeNumber& hugeNumber);
    // Writes "0" without saving.
    void ResetCollectedOfflineGold();

    // The device's local date-time now, in ticks of 100 ns since 0001-01-01 00:00.
    static std::int64_t LocalNowTicks();

private:
    SaveLoadManager() = default;

    static void SetFlag(std::string_view key, bool value);
    static bool GetFlag(std::string_view key);
    static void StoreQuitTime();
    // The amount's text and the current culture's name, not saved.
    static void StoreCollectedOfflineGold(const std::string& text);
    // The culture the stored amount was written in.
    static const Base::Culture& CollectedOfflineGoldCulture();

    static SaveLoadManager* instance;
};

}  // namespace Vesk::Helper
