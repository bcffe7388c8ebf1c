#pragma once
// The one error of a scene or template file that does not load: the file, and as far as they
// apply the object (id and name), the component and the field, then what is wrong.
#include <stdexcept>
#include <string>

namespace Engine {

struct SceneFileLocation {
    std::string file;
    std::string objectId;
    std::string objectName;
    std::string component;
    std::string field;

    // The file alone, for errors of the whole file.
    static SceneFileLocation InFile(std::string file) {
        SceneFileLocation location;
        location.file = std::move(file);
        return location;
    }
};

class SceneFileError : public std::runtime_error {
public:
    SceneFileError(SceneFileLocation location, const std::string& detail);

    const SceneFileLocation& Location() const { return location_; }
    // What is wrong, without the location.
    const std::string& Detail() const { return detail_; }

private:
    SceneFileLocation location_;
    std::string detail_;
};

}  // namespace Engine
