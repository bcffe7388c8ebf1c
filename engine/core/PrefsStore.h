#pragma once
// Where preferences live: a key-value store of ints, floats and texts. Each key holds one value
// of one type; setting a key replaces its value and type. Keys are arbitrary byte strings.
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefValue = std::variant<int, float, std::string>;

// The double nearest to the float's shortest decimal text (0.1f gives 0.1, not
// 0.100000001...), for writing floats as JSON numbers that read back to the same float.
double ShortestDouble(float value);

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // The value under key, or null. Valid until the store next changes.
    virtual const PrefValue* Find(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PrefValue value) = 0;
    // Returns whether the key existed.
    virtual bool Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Persists the changes made since the last save; returns whether anything was written.
    // Does nothing when there are no changes.
    virtual bool Save() = 0;
};

}  // namespace Engine
