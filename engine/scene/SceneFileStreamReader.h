#pragma once
// Reads a scene or template file in the form a well-made one has straight from nlohmann-json's
// parse events, one pass with no document in between: objects, components and placements as
// entries, each field's value as a JSON value of its own (in name order). It declines whatever it
// is not sure of, every error included, and also a component whose "fields" come before its
// "type"; SceneFile then reads the whole document, which reports the file's first error in full.
// It leaves ids shared by two objects to SceneFile to find; whatever else it takes, the document
// reader takes with the same result.
#include <optional>
#include <string_view>

#include "engine/scene/SceneFile.h"

namespace Engine {

class SceneFileStreamReader {
public:
    SceneFileStreamReader() = delete;

    // The file's entries, or none when the text is not in the form read here.
    static std::optional<SceneFileEntries> Read(std::string_view text);
};

}  // namespace Engine
