/*
 * Builds the one-line message of a scene file error from its location and detail, while keeping
 * both apart for callers that need them separately.
 */
#include "engine/scene/SceneFileError.h"

#include "engine/core/FieldJson.h"

namespace Engine {
namespace {

// e.g. scenes/Main.json: object "player" (Player), component F16Player, field "_speed": ...
// Names of the file's own making are cut short.
std::string Describe(const SceneFileLocation& location, const std::string& detail) {
    using FieldJsonDetail::CutShort;
    std::string text = CutShort(location.file);
    std::string separator = ": ";
    // The name is shown only along with an id. The first part present follows a colon and later
    // ones a comma, whichever parts are missing.
    if (!location.objectId.empty()) {
        text += separator + "object \"" + CutShort(location.objectId) + "\"";
        if (!location.objectName.empty()) {
            text += " (" + CutShort(location.objectName) + ")";
        }
        separator = ", ";
    }
    if (!location.component.empty()) {
        text += separator + "component " + CutShort(location.component);
        separator = ", ";
    }
    if (!location.field.empty()) {
        text += separator + "field \"" + CutShort(location.field) + "\"";
    }
    return text + ": " + detail;
}

}  // namespace

// The base class is initialized before the members, so Describe reads the location before it is
// moved from.
SceneFileError::SceneFileError(SceneFileLocation location, const std::string& detail)
    : std::runtime_error(Describe(location, detail)), location_(std::move(location)), detail_(detail) {}

}  // namespace Engine
