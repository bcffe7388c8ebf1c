#include "engine/core/web/BrowserPrefsStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"

// clang-format off
// The item's text (malloc'd UTF-8), or null when there is none or the storage cannot be read.
EM_JS(char*, aircombat_storage_get, (const char* key), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        if (text == null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    } catch (error) {
        return 0;
    }
});

// 1 when the item was written, 0 when the browser refused.
EM_JS(int, aircombat_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (error) {
        return 0;
    }
});

EM_JS(void, aircombat_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
    }
});
// clang-format on

namespace Engine {
namespace {

std::optional<std::string> ReadItem(std::string_view key) {
    const std::unique_ptr<char, decltype(&std::free)> text(aircombat_storage_get(std::string(key).c_str()), &std::free);
    if (text == nullptr) return std::nullopt;
    return std::string(text.get());
}

bool WriteItem(std::string_view key, const std::string& value) {
    return aircombat_storage_set(std::string(key).c_str(), value.c_str()) != 0;
}

// Puts the stored text where the file store reads it; returns the folder.
const std::filesystem::path& Restore(const std::filesystem::path& folder, const std::optional<std::string>& text) {
    std::error_code error;
    const std::filesystem::path file = folder / FilePrefsStore::kFileName;
    std::filesystem::remove(file, error);
    if (text) {
        std::filesystem::create_directories(folder, error);
        std::ofstream(file, std::ios::binary) << *text;
    }
    return folder;
}

}  // namespace

BrowserPrefsStore::BrowserPrefsStore(const std::filesystem::path& folder)
    : BrowserPrefsStore(folder, ReadItem(kItem)) {}

BrowserPrefsStore::BrowserPrefsStore(const std::filesystem::path& folder, const std::optional<std::string>& stored)
    : file_(Restore(folder, stored)) {
    std::error_code error;
    if (stored && !std::filesystem::exists(file_.FilePath(), error)) {
        // The file store set the damaged text aside (and logged it): so does the browser's copy.
        WriteItem(std::string(kItem) + ".damaged", *stored);
        aircombat_storage_remove(std::string(kItem).c_str());
    }
}

bool BrowserPrefsStore::Save() {
    if (!file_.Save() && !uncopied_) {
        return false;
    }
    std::ifstream in(file_.FilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    uncopied_ = !in.is_open() || !WriteItem(kItem, text.str());
    if (uncopied_) {
        Debug::LogError(
            "Could not keep the preferences in the browser's local storage; trying again at the next save.");
        return false;
    }
    return true;
}

}  // namespace Engine
