#pragma once
// Reads the JSON text of a scene or template file into a document, refusing what a scene file
// never needs and what would make later walks over the document unsafe: a key written twice in
// one object (JSON would silently keep the last) and values nested deeper than MaxDepth (dumping,
// copying or comparing a document recurses by its depth). Linear in the text's length.
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class SceneJsonParser {
public:
    SceneJsonParser() = delete;

    // Arrays and objects inside each other at most, the file's own object counting as one.
    static constexpr std::size_t MaxDepth = 64;

    // Throws std::runtime_error with what is wrong ("not valid JSON: ...", "the key ... appears
    // twice in one object", "values nest more than 64 deep").
    static nlohmann::json Parse(std::string_view text);
};

}  // namespace Engine
