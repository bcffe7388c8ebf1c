/*
 * Routes typed preference calls to one process-wide PrefsStore and records the changes in the
 * trace. Reads and writes go through Store, which opens the default store when the slot is empty.
 * Save looks at the slot directly, so that saving alone does not open a store.
 */
#include "engine/core/PlayerPrefs.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FilePrefsStore.h"
#include "engine/core/Paths.h"
#include "engine/core/Trace.h"
#if defined(__EMSCRIPTEN__)
#include "engine/core/web/BrowserPrefsStore.h"
#endif

namespace Engine {
namespace {

// The slot is null until a store is opened or installed, and null again after UseStore(nullptr).
std::unique_ptr<PrefsStore>& ActiveStore() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// The stored type must match exactly: an int 3 read as a float returns the default, not 3.0.
template <class T>
T Get(std::string_view key, T defaultValue) {
    const PrefValue* value = PlayerPrefs::Store().Find(key);
    const T* typed = value == nullptr ? nullptr : std::get_if<T>(value);
    return typed == nullptr ? defaultValue : *typed;
}

// Floats go through ShortestDouble so that 0.1f is traced as 0.1; other types convert to JSON
// directly.
nlohmann::json TraceValue(const PrefValue& value) {
    if (const float* real = std::get_if<float>(&value)) {
        return ShortestDouble(*real);
    }
    return std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
}

void Set(std::string_view key, PrefValue value) {
    // The trace entry is built before value is moved into the store below, and only when a trace
    // is open. It is written even if the store already holds an equal value.
    if (Trace::IsOpen()) {
        Trace::Write("pref_set", {{"key", key}, {"value", TraceValue(value)}});
    }
    PlayerPrefs::Store().Set(key, std::move(value));
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    // Does not use Get because the default is a string_view while the stored alternative is
    // std::string.
    const PrefValue* value = Store().Find(key);
    const std::string* text = value == nullptr ? nullptr : std::get_if<std::string>(value);
    return text == nullptr ? std::string(defaultValue) : *text;
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Trace::IsOpen()) {
        Trace::Write("pref_delete", {{"key", key}});
    }
    Store().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    Trace::Write("pref_delete_all");
    Store().DeleteAll();
}

void PlayerPrefs::Save() {
    // A store never opened has nothing to save.
    if (ActiveStore() != nullptr && ActiveStore()->Save()) {
        Trace::Write("pref_save");
    }
}

// Destroys the previous store, so references obtained from Store and pointers from its Find must
// not be used afterwards.
void PlayerPrefs::UseStore(std::unique_ptr<PrefsStore> store) { ActiveStore() = std::move(store); }

PrefsStore& PlayerPrefs::Store() {
    std::unique_ptr<PrefsStore>& store = ActiveStore();
    if (store == nullptr) {
#if defined(__EMSCRIPTEN__)
        store = std::make_unique<BrowserPrefsStore>(Paths::UserDataFolder());
#else
        store = std::make_unique<FilePrefsStore>(Paths::UserDataFolder());
#endif
    }
    return *store;
}

}  // namespace Engine
