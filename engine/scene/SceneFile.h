#pragma once
// A scene or template file, parsed and checked for everything that needs no objects yet: JSON
// syntax, keys, unique ids, parents that exist and form no cycle, known component types and
// fields, layers by name. Field values are read later, when the objects exist.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneFileError.h"

namespace Engine {

struct SceneComponentEntry {
    const ComponentType* type = nullptr;
    bool enabled = true;
    // The "fields" object; null when the file sets none.
    const nlohmann::json* fields = nullptr;
};

struct SceneObjectEntry {
    std::string id;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Active unless set false; a placed template keeps its root's flag unless set.
    std::optional<bool> active;
    // Index of the parent's entry, none at the root.
    std::optional<std::size_t> parent;
    // Ancestors among the file's objects (0 at the root).
    std::size_t depth = 0;
    // Local placement; rotation as Euler degrees. A placed template keeps its own where unset.
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    // Set for a placed template: the object is a copy of that template.
    std::string templatePath;
    // The components to add; for a placed template, fields to set on the components of that type on
    // the copy's root (each type at most once).
    std::vector<SceneComponentEntry> components;
};

class SceneFile {
public:
    enum class Kind { Scene, Template };

    // Levels of a hierarchy at most, a root being level 1, placed templates' objects included:
    // every walk over a hierarchy (activation, destruction, copying) stays this shallow.
    static constexpr std::size_t MaxHierarchyDepth = 1000;
    // Objects one file makes at most, those of the copies of templates it places included.
    static constexpr std::size_t MaxObjects = 1000000;

    // Throws SceneFileError naming fileName.
    static SceneFile Parse(std::string fileName, std::string_view text, Kind kind);
    // The file of a resource path without extension, e.g. "scenes/Main" (see Resources).
    static SceneFile Load(std::string_view resourcePath, Kind kind);

    const std::string& FileName() const { return fileName_; }
    // In file order; a placed template's entry stands for its whole copy.
    const std::vector<SceneObjectEntry>& Objects() const { return objects_; }
    // Indices of Objects() with every parent before its children, siblings in file order.
    const std::vector<std::size_t>& ParentsFirst() const { return parentsFirst_; }
    SceneFileLocation LocationOf(const SceneObjectEntry& object, std::string component = {},
                                 std::string field = {}) const;

    SceneFile(SceneFile&&) noexcept = default;
    SceneFile& operator=(SceneFile&&) noexcept = default;

private:
    SceneFile() = default;

    void ReadObjects(Kind kind);
    SceneObjectEntry ReadObject(const nlohmann::json& object, std::size_t index) const;
    void ReadComponents(const nlohmann::json& list, SceneObjectEntry& entry) const;
    void LinkParents(const std::vector<std::string>& parentIds,
                     const std::map<std::string, std::size_t, std::less<>>& indexById);
    void CheckNoCycles() const;
    void OrderParentsFirst();
    [[noreturn]] void Fail(const std::string& detail) const;
    [[noreturn]] void Fail(const SceneObjectEntry& object, const std::string& detail, std::string component = {},
                           std::string field = {}) const;

    std::string fileName_;
    // Heap-held so that the entries' field pointers stay valid when the file moves.
    std::unique_ptr<nlohmann::json> document_;
    std::vector<SceneObjectEntry> objects_;
    std::vector<std::size_t> parentsFirst_;
};

}  // namespace Engine
