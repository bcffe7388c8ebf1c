#pragma once
// A scene or template file, parsed and checked for everything that needs no objects yet: JSON
// syntax, keys, unique ids, parents that exist and form no cycle, known component types and
// fields, layers by name. Field values are read later, when the objects exist.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentType.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneFileError.h"

namespace Engine {

// One field a file sets, and the value as written.
struct SceneFieldValue {
    const FieldTable::Accessor* field = nullptr;
    nlohmann::json value;

    bool operator==(const SceneFieldValue&) const = default;
};

struct SceneComponentEntry {
    const ComponentType* type = nullptr;
    bool enabled = true;
    // The fields the file sets, by name.
    std::vector<SceneFieldValue> fields;

    bool operator==(const SceneComponentEntry&) const = default;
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

    bool operator==(const SceneObjectEntry&) const = default;
};

// A file's objects as read, before their parents are found.
struct SceneFileEntries {
    std::vector<SceneObjectEntry> objects;
    // Each object's "parent" id as written, empty at the root.
    std::vector<std::string> parentIds;

    bool operator==(const SceneFileEntries&) const = default;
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
    // The index in Objects() of the object with that id.
    std::optional<std::size_t> IndexOf(std::string_view id) const;
    SceneFileLocation LocationOf(const SceneObjectEntry& object, std::string component = {},
                                 std::string field = {}) const;

    SceneFile(SceneFile&&) noexcept = default;
    SceneFile& operator=(SceneFile&&) noexcept = default;

private:
    SceneFile() = default;

    // False when two objects share an id.
    bool IndexIds();
    void LinkParents(const std::vector<std::string>& parentIds);
    void CheckNoCycles() const;
    void OrderParentsFirst();
    void CheckRoots(Kind kind) const;
    [[noreturn]] void Fail(const std::string& detail) const;
    [[noreturn]] void Fail(const SceneObjectEntry& object, const std::string& detail) const;

    std::string fileName_;
    std::vector<SceneObjectEntry> objects_;
    std::vector<std::size_t> parentsFirst_;
    // Views of the entries' ids, which stay put while the file lives (and when it moves).
    std::unordered_map<std::string_view, std::size_t> indexById_;
};

}  // namespace Engine
