#include "engine/scene/SceneFileError.h"

namespace Engine {
namespace {

// e.g. scenes/Main.json: object "player" (Player), component F16Player, field "_speed": ...
std::string Describe(const SceneFileLocation& location, const std::string& detail) {
    std::string text = location.file;
    std::string separator = ": ";
    if (!location.objectId.empty()) {
        text += separator + "object \"" + location.objectId + "\"";
        if (!location.objectName.empty()) {
            text += " (" + location.objectName + ")";
        }
        separator = ", ";
    }
    if (!location.component.empty()) {
        text += separator + "component " + location.component;
        separator = ", ";
    }
    if (!location.field.empty()) {
        text += separator + "field \"" + location.field + "\"";
    }
    return text + ": " + detail;
}

}  // namespace

SceneFileError::SceneFileError(SceneFileLocation location, const std::string& detail)
    : std::runtime_error(Describe(location, detail)), location_(std::move(location)), detail_(detail) {}

}  // namespace Engine
