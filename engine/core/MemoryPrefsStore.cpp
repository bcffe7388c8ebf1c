/*
 * Keeps preferences in an ordered map and notes in dirty_ whether anything changed since the last
 * Save. Setting an equal value or deleting an absent key leaves the flag alone, so Save then has
 * nothing to report.
 */
#include "engine/core/MemoryPrefsStore.h"

#include <utility>

namespace Engine {

const PrefValue* MemoryPrefsStore::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void MemoryPrefsStore::Set(std::string_view key, PrefValue value) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        // Comparing variants covers the type too: float 1.0 over int 1 counts as a change.
        entries_.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool MemoryPrefsStore::Delete(std::string_view key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return false;
    }
    entries_.erase(found);
    dirty_ = true;
    return true;
}

void MemoryPrefsStore::DeleteAll() {
    if (!entries_.empty()) {
        entries_.clear();
        dirty_ = true;
    }
}

bool MemoryPrefsStore::Save() { return std::exchange(dirty_, false); }

}  // namespace Engine
