#pragma once
// Reads a scene or template file as a whole JSON document into its entries, checking every key,
// type and id on the way and throwing SceneFileError for the first fault in file order: the
// reader of any file SceneFileStreamReader declines, and the one whose messages a bad file gets.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFile.h"

namespace Engine {

class SceneDocumentReader {
public:
    static SceneFileEntries Read(const std::string& fileName, std::string_view text);

private:
    explicit SceneDocumentReader(const std::string& fileName) : fileName_(fileName) {}

    SceneFileEntries ReadObjects(nlohmann::json& document) const;
    SceneObjectEntry ReadObject(nlohmann::json& object, std::size_t index) const;
    void ReadComponents(nlohmann::json& list, SceneObjectEntry& entry) const;
    [[noreturn]] void Fail(const std::string& detail) const;
    [[noreturn]] void Fail(const SceneObjectEntry& object, const std::string& detail, std::string component = {},
                           std::string field = {}) const;

    const std::string& fileName_;
};

}  // namespace Engine
