#pragma once
// The web target's preferences, kept in the browser's local storage: one item, "aircombat/prefs.json",
// holds the text of a FilePrefsStore file. On opening, the item is written to that file in the
// page's memory file system and read through a FilePrefsStore (which checks it: a damaged item is
// logged, kept as "aircombat/prefs.json.damaged" and the store starts empty); each save that wrote
// the file copies it to the item in one write, so a closed tab leaves the old or the new whole.
// A copy the browser refused (storage full or off) is logged and tried again at the next save.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FilePrefsStore.h"
#include "engine/core/PrefsStore.h"

namespace Engine {

class BrowserPrefsStore final : public PrefsStore {
public:
    static constexpr std::string_view kItem = "aircombat/prefs.json";

    // folder: where the working file lives in the page's memory file system.
    explicit BrowserPrefsStore(const std::filesystem::path& folder);

    const PrefValue* Find(std::string_view key) const override { return file_.Find(key); }
    void Set(std::string_view key, PrefValue value) override { file_.Set(key, std::move(value)); }
    bool Delete(std::string_view key) override { return file_.Delete(key); }
    void DeleteAll() override { file_.DeleteAll(); }
    bool Save() override;

private:
    BrowserPrefsStore(const std::filesystem::path& folder, const std::optional<std::string>& stored);

    FilePrefsStore file_;
    bool uncopied_ = false;
};

}  // namespace Engine
