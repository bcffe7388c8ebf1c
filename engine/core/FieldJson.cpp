/*
 * Turns JSON numbers, colours and gradients into engine values and words the errors for JSON that
 * does not fit. A reader returns a finished value or throws FieldValueError, so nothing half-read
 * reaches the caller. Helpers know nothing of where their value sits in the file: code that steps
 * into a member or element catches the error and rethrows it through Within with its own step. A
 * path such as ".colorKeys[2].time" thus grows from the inside out.
 */
#include "engine/core/FieldJson.h"

#include <algorithm>
#include <cmath>

namespace Engine::FieldJsonDetail {
namespace {

// Expects an object, which callers check first: items() on an array would offer the indices as
// keys.
void CheckKeys(const nlohmann::json& value, std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, unused] : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw FieldValueError("unknown key \"" + key + "\"");
        }
    }
}

float ReadTime(const nlohmann::json& key) {
    const auto found = key.find("time");
    if (found == key.end()) {
        throw FieldValueError("the key has no \"time\"");
    }
    // The range check sits inside the try so that its error gets the ".time" step as well as those
    // from ReadFloat.
    try {
        const float time = ReadFloat(*found);
        if (time < 0.0f || time > 1.0f) {
            throw FieldValueError("a key time must be from 0 to 1, not " + found->dump());
        }
        return time;
    } catch (const FieldValueError& error) {
        throw error.Within(".time");
    }
}

template <class Key, class ReadKey>
std::vector<Key> ReadKeys(const nlohmann::json& gradient, const char* name, ReadKey readKey) {
    std::vector<Key> keys;
    const auto found = gradient.find(name);
    // A missing list is no error and yields no keys; a list of the wrong type, null included, is
    // refused below.
    if (found == gradient.end()) {
        return keys;
    }
    const std::string path = std::string(".") + name;
    if (!found->is_array()) {
        // Thrown and caught on the spot, because ThrowExpected has no path of its own to report.
        try {
            ThrowExpected("an array of keys", *found);
        } catch (const FieldValueError& error) {
            throw error.Within(path);
        }
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& key = (*found)[i];
        try {
            if (!key.is_object()) {
                ThrowExpected("a key object", key);
            }
            keys.push_back(readKey(key));
        } catch (const FieldValueError& error) {
            throw error.Within(path + "[" + std::to_string(i) + "]");
        }
    }
    return keys;
}

}  // namespace

std::string Quote(const nlohmann::json& value) {
    if (value.is_null()) {
        return "null";
    }
    if (value.is_boolean() || value.is_number()) {
        return value.dump();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        return text.size() <= 40 ? "\"" + text + "\"" : "a string";
    }
    return value.is_array() ? "an array" : "an object";
}

std::string CutShort(std::string_view text) {
    constexpr std::size_t kShown = 100;
    if (text.size() <= kShown) {
        return std::string(text);
    }
    // text[cut] is the first byte left out. A UTF-8 continuation byte there (binary 10xxxxxx)
    // means the cut would split a character, so it moves back to that character's first byte. With
    // a two-byte character at 99 and 100, the cut becomes 99 and the whole character goes.
    std::size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;  // not inside a UTF-8 sequence
    }
    return std::string(text.substr(0, cut)) + "...";
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"" + CutShort(text) + "\"";
    return text.size() == quoted.size() - 2 ? quoted : quoted + " (" + std::to_string(text.size()) + " bytes)";
}

void ThrowExpected(std::string_view expected, const nlohmann::json& got) {
    throw FieldValueError("expected " + std::string(expected) + ", got " + Quote(got));
}

double ReadNumber(const nlohmann::json& value) {
    if (!value.is_number()) {
        ThrowExpected("a number", value);
    }
    return value.get<double>();
}

float ReadFloat(const nlohmann::json& value) {
    const double number = ReadNumber(value);
    // Checked after narrowing, since 1e39 is finite as a double but becomes infinity as a float.
    if (!std::isfinite(static_cast<float>(number))) {
        throw FieldValueError(value.dump() + " is too large for a float");
    }
    return static_cast<float>(number);
}

std::vector<float> ReadFloats(const nlohmann::json& value, std::size_t count, std::string_view expected) {
    // The size is checked before any element is read, so the loop can index up to count; a wrong
    // length is reported with the whole expected form, a bad element with its index.
    if (!value.is_array() || value.size() != count) {
        ThrowExpected(expected, value);
    }
    std::vector<float> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            numbers.push_back(ReadFloat(value[i]));
        } catch (const FieldValueError& error) {
            throw error.Within("[" + std::to_string(i) + "]");
        }
    }
    return numbers;
}

Color ReadColor(const nlohmann::json& value) {
    constexpr std::string_view expected = "a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"";
    if (value.is_string()) {
        if (const auto color = Color::FromHex(value.get_ref<const std::string&>())) {
            return *color;
        }
        ThrowExpected(expected, value);
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        ThrowExpected(expected, value);
    }
    // The length is known to be 3 or 4 by now, so only a bad element can fail here.
    const auto channels = ReadFloats(value, value.size(), expected);
    // Three channels mean opaque: [1, 0, 0] reads as 1, 0, 0 with alpha 1.
    return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

Gradient ReadGradient(const nlohmann::json& value) {
    if (!value.is_object()) {
        ThrowExpected("a gradient {\"colorKeys\": [...], \"alphaKeys\": [...]}", value);
    }
    // As both lists are optional, a misspelt name would otherwise pass unnoticed as an absent
    // list.
    CheckKeys(value, {"colorKeys", "alphaKeys"});
    auto colorKeys = ReadKeys<GradientColorKey>(value, "colorKeys", [](const nlohmann::json& key) {
        CheckKeys(key, {"time", "color"});
        const auto color = key.find("color");
        if (color == key.end()) {
            throw FieldValueError("the key has no \"color\"");
        }
        GradientColorKey read;
        try {
            read.color = ReadColor(*color);
        } catch (const FieldValueError& error) {
            throw error.Within(".color");
        }
        read.time = ReadTime(key);
        return read;
    });
    auto alphaKeys = ReadKeys<GradientAlphaKey>(value, "alphaKeys", [](const nlohmann::json& key) {
        CheckKeys(key, {"time", "alpha"});
        const auto alpha = key.find("alpha");
        if (alpha == key.end()) {
            throw FieldValueError("the key has no \"alpha\"");
        }
        GradientAlphaKey read;
        try {
            read.alpha = ReadFloat(*alpha);
        } catch (const FieldValueError& error) {
            throw error.Within(".alpha");
        }
        read.time = ReadTime(key);
        return read;
    });
    // Keys are handed over in file order, and either list may be empty.
    return {std::move(colorKeys), std::move(alphaKeys)};
}

// Names are joined with commas, so World and Self with the value 3 give "expected one of World,
// Self, got 3".
void ThrowUnknownEnumerator(const nlohmann::json& value, const std::vector<std::string_view>& names) {
    std::string list;
    for (const std::string_view name : names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    ThrowExpected("one of " + list, value);
}

}  // namespace Engine::FieldJsonDetail
