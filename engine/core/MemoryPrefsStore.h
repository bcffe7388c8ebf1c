#pragma once
// Preferences held in memory only (tests, and the working set of FilePrefsStore).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/PrefsStore.h"

namespace Engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    using EntryMap = std::map<std::string, PrefValue, std::less<>>;

    const PrefValue* Find(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Delete(std::string_view key) override;
    void DeleteAll() override;
    // Marks the changes as saved; returns whether there were any.
    bool Save() override;

    bool HasUnsavedChanges() const { return dirty_; }
    const EntryMap& Entries() const { return entries_; }

private:
    EntryMap entries_;
    bool dirty_ = false;
};

}  // namespace Engine
