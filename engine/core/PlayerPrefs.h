#pragma once
// The game's persistent preferences: ints, floats and texts by key, over the active PrefsStore
// (by default a FilePrefsStore in Paths::UserDataFolder(), on the web target a BrowserPrefsStore,
// opened on first use).
// A Get of a missing key, or of a key holding another type, returns the given default.
// Every set and delete is written to the trace ("pref_set", "pref_delete", "pref_delete_all"),
// and every save that wrote changes ("pref_save").
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/PrefsStore.h"

namespace Engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Persists unsaved changes; cheap when there are none.
    static void Save();

    // Replaces the active store (null: back to the default file store, opened on next use).
    // Unsaved changes of the replaced store are dropped.
    static void UseStore(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
};

}  // namespace Engine
