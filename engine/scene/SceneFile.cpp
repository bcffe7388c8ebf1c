#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldJson.h"
#include "engine/core/Resources.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneJsonParser.h"

namespace Engine {
namespace {

using Keys = std::span<const std::string_view>;

constexpr std::array<std::string_view, 11> kObjectKeys = {
    "id", "name", "tag", "layer", "active", "parent", "position", "rotation", "scale", "components", "template"};
constexpr std::array<std::string_view, 9> kPlacedTemplateKeys = {
    "id", "name", "active", "parent", "position", "rotation", "scale", "template", "components"};
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};
// A placed template's components entry sets fields of a component its root already has.
constexpr std::array<std::string_view, 2> kOverrideKeys = {"type", "fields"};
constexpr std::array<std::string_view, 1> kFileKeys = {"objects"};

// The first key of object not in allowed, or empty.
std::string UnknownKey(const nlohmann::json& object, Keys allowed) {
    for (const auto& [key, unused] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            return key;
        }
    }
    return {};
}

std::string KeyList(Keys keys) {
    std::string list;
    for (const std::string_view key : keys) {
        list += (list.empty() ? "" : ", ") + std::string(key);
    }
    return list;
}

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

SceneFile SceneFile::Parse(std::string fileName, std::string_view text, Kind kind) {
    SceneFile file;
    file.fileName_ = std::move(fileName);
    try {
        file.document_ = std::make_unique<nlohmann::json>(SceneJsonParser::Parse(text));
    } catch (const std::runtime_error& error) {
        file.Fail(error.what());
    }
    file.ReadObjects(kind);
    return file;
}

SceneFile SceneFile::Load(std::string_view resourcePath, Kind kind) {
    std::string fileName = std::string(resourcePath) + ".json";
    const auto text = Resources::LoadText(resourcePath);
    if (!text) {
        throw SceneFileError(SceneFileLocation::InFile(std::move(fileName)), "no such file under the assets folder");
    }
    return Parse(std::move(fileName), *text, kind);
}

SceneFileLocation SceneFile::LocationOf(const SceneObjectEntry& object, std::string component,
                                        std::string field) const {
    return {fileName_, object.id, object.name, std::move(component), std::move(field)};
}

void SceneFile::ReadObjects(Kind kind) {
    const nlohmann::json& document = *document_;
    if (!document.is_object()) {
        Fail("the file must hold an object {\"objects\": [...]}");
    }
    if (const std::string key = UnknownKey(document, kFileKeys); !key.empty()) {
        Fail("unknown key " + FieldJsonDetail::Quoted(key) + " (a file has only \"objects\")");
    }
    const nlohmann::json* list = Member(document, "objects");
    if (list == nullptr || !list->is_array()) {
        Fail("\"objects\" must be an array of objects");
    }
    std::vector<std::string> parentIds;
    std::map<std::string, std::size_t, std::less<>> indexById;
    for (std::size_t i = 0; i < list->size(); ++i) {
        SceneObjectEntry entry = ReadObject((*list)[i], i);
        if (indexById.contains(entry.id)) {
            Fail(entry, "the id " + FieldJsonDetail::Quoted(entry.id) + " is used by another object of this file");
        }
        indexById.emplace(entry.id, i);
        const nlohmann::json* parent = Member((*list)[i], "parent");
        parentIds.push_back(parent != nullptr && !parent->is_null() ? parent->get<std::string>() : std::string{});
        objects_.push_back(std::move(entry));
    }
    LinkParents(parentIds, indexById);
    CheckNoCycles();
    OrderParentsFirst();
    if (kind == Kind::Template) {
        const auto roots = std::count_if(objects_.begin(), objects_.end(),
                                         [](const SceneObjectEntry& object) { return !object.parent; });
        if (roots != 1) {
            Fail("a template must have exactly one root object (one without a parent), not " + std::to_string(roots));
        }
    }
}

SceneObjectEntry SceneFile::ReadObject(const nlohmann::json& object, std::size_t index) const {
    if (!object.is_object()) {
        Fail("objects[" + std::to_string(index) + "] must be an object");
    }
    SceneObjectEntry entry;
    const nlohmann::json* id = Member(object, "id");
    if (id == nullptr || !id->is_string() || id->get_ref<const std::string&>().empty()) {
        Fail("objects[" + std::to_string(index) + "] needs an \"id\": a non-empty string");
    }
    entry.id = id->get<std::string>();
    if (entry.id.find('/') != std::string::npos) {
        Fail(entry, "an id cannot contain \"/\" (it separates the ids of a path into a placed template)");
    }
    const nlohmann::json* name = Member(object, "name");
    if (name != nullptr && !name->is_string()) {
        Fail(entry, "\"name\" must be a string");
    }
    entry.name = name != nullptr ? name->get<std::string>() : std::string{};
    const nlohmann::json* placed = Member(object, "template");
    if (placed != nullptr) {
        if (!placed->is_string() || placed->get_ref<const std::string&>().empty()) {
            Fail(entry, "\"template\" must be a template path such as \"levels/level01\"");
        }
        entry.templatePath = placed->get<std::string>();
    } else if (name == nullptr) {
        entry.name = entry.id;
    }
    const Keys allowed = placed != nullptr ? Keys(kPlacedTemplateKeys) : Keys(kObjectKeys);
    if (const std::string key = UnknownKey(object, allowed); !key.empty()) {
        Fail(entry, "unknown key " + FieldJsonDetail::Quoted(key) + " (an object " +
                        (placed != nullptr ? "placing a template " : "") + "takes " + KeyList(allowed) + ")");
    }
    if (const nlohmann::json* tag = Member(object, "tag")) {
        if (!tag->is_string()) {
            Fail(entry, "\"tag\" must be a string");
        }
        entry.tag = tag->get<std::string>();
    }
    if (const nlohmann::json* layer = Member(object, "layer")) {
        entry.layer = layer->is_string() ? Layers::NameToLayer(layer->get_ref<const std::string&>()) : -1;
        if (entry.layer < 0) {
            Fail(entry, "\"layer\" must be the name of a layer, not " + FieldJsonDetail::Quote(*layer));
        }
    }
    if (const nlohmann::json* active = Member(object, "active")) {
        if (!active->is_boolean()) {
            Fail(entry, "\"active\" must be true or false");
        }
        entry.active = active->get<bool>();
    }
    if (const nlohmann::json* parent = Member(object, "parent");
        parent != nullptr && !parent->is_string() && !parent->is_null()) {
        Fail(entry, "\"parent\" must be the id of another object of this file");
    }
    const auto readPlacement = [&](const char* key, std::string_view form) -> std::optional<Vector3> {
        const nlohmann::json* value = Member(object, key);
        if (value == nullptr) {
            return std::nullopt;
        }
        try {
            const auto v = FieldJsonDetail::ReadFloats(*value, 3, form);
            return Vector3(v[0], v[1], v[2]);
        } catch (const FieldValueError& error) {
            Fail(entry, "\"" + std::string(key) + error.Path() + "\": " + error.what());
        }
    };
    entry.position = readPlacement("position", "[x, y, z]");
    entry.rotation = readPlacement("rotation", "Euler angles in degrees [x, y, z]");
    entry.scale = readPlacement("scale", "[x, y, z]");
    if (const nlohmann::json* components = Member(object, "components")) {
        ReadComponents(*components, entry);
    }
    return entry;
}

void SceneFile::ReadComponents(const nlohmann::json& list, SceneObjectEntry& entry) const {
    if (!list.is_array()) {
        Fail(entry, "\"components\" must be an array");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& component = list[i];
        const std::string label = "components[" + std::to_string(i) + "]";
        if (!component.is_object()) {
            Fail(entry, label + " must be an object {\"type\": ..., \"fields\": {...}}");
        }
        const nlohmann::json* type = Member(component, "type");
        if (type == nullptr || !type->is_string()) {
            Fail(entry, label + " needs a \"type\": the component type's name");
        }
        const std::string& typeName = type->get_ref<const std::string&>();
        SceneComponentEntry read;
        read.type = ComponentRegistry::Find(typeName);
        if (read.type == nullptr) {
            Fail(entry, "unknown component type " + FieldJsonDetail::Quoted(typeName), typeName);
        }
        const bool isOverride = !entry.templatePath.empty();
        const Keys allowed = isOverride ? Keys(kOverrideKeys) : Keys(kComponentKeys);
        if (const std::string key = UnknownKey(component, allowed); !key.empty()) {
            Fail(entry,
                 "unknown key " + FieldJsonDetail::Quoted(key) + " (a component " +
                     (isOverride ? "of a placed template " : "") + "takes " + KeyList(allowed) + ")",
                 typeName);
        }
        if (isOverride && std::any_of(entry.components.begin(), entry.components.end(),
                                      [&](const SceneComponentEntry& listed) { return listed.type == read.type; })) {
            Fail(entry, "the component type is listed twice for one placed template", typeName);
        }
        if (const nlohmann::json* enabled = Member(component, "enabled")) {
            if (!enabled->is_boolean()) {
                Fail(entry, "\"enabled\" must be true or false", typeName);
            }
            read.enabled = enabled->get<bool>();
        }
        if (const nlohmann::json* fields = Member(component, "fields")) {
            if (!fields->is_object()) {
                Fail(entry, "\"fields\" must be an object of field names and values", typeName);
            }
            for (const auto& [field, value] : fields->items()) {
                if (read.type->Fields().Find(field) == nullptr) {
                    Fail(entry, "unknown field: " + typeName + " has no designer-set field of that name", typeName,
                         field);
                }
            }
            read.fields = fields;
        }
        entry.components.push_back(read);
    }
}

void SceneFile::LinkParents(const std::vector<std::string>& parentIds,
                            const std::map<std::string, std::size_t, std::less<>>& indexById) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (parentIds[i].empty()) {
            continue;
        }
        const auto parent = indexById.find(parentIds[i]);
        if (parent == indexById.end()) {
            Fail(objects_[i], "the parent " + FieldJsonDetail::Quoted(parentIds[i]) + " is not an object of this file");
        }
        objects_[i].parent = parent->second;
    }
}

void SceneFile::CheckNoCycles() const {
    // Walks up from each object not seen yet, each object once; a walk that comes back to an
    // object on its own path has found a cycle, named by its first object in the file.
    enum class Seen : unsigned char { No, OnPath, Done };
    std::vector<Seen> seen(objects_.size(), Seen::No);
    std::vector<std::size_t> path;
    for (std::size_t start = 0; start < objects_.size(); ++start) {
        path.clear();
        std::optional<std::size_t> at = start;
        while (at && seen[*at] == Seen::No) {
            seen[*at] = Seen::OnPath;
            path.push_back(*at);
            at = objects_[*at].parent;
        }
        if (at && seen[*at] == Seen::OnPath) {
            const auto cycle = std::find(path.begin(), path.end(), *at);
            Fail(objects_[*std::min_element(cycle, path.end())],
                 "its parents form a cycle (an object cannot be its own ancestor)");
        }
        for (const std::size_t walked : path) {
            seen[walked] = Seen::Done;
        }
    }
}

void SceneFile::OrderParentsFirst() {
    std::vector<std::vector<std::size_t>> children(objects_.size());
    std::vector<std::size_t> pending;
    for (std::size_t i = objects_.size(); i-- > 0;) {
        if (const auto parent = objects_[i].parent) {
            children[*parent].push_back(i);
        } else {
            pending.push_back(i);
        }
    }
    // Depth first, each list of children reversed above so that the stack yields file order.
    parentsFirst_.reserve(objects_.size());
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        SceneObjectEntry& entry = objects_[at];
        if (entry.parent) {
            entry.depth = objects_[*entry.parent].depth + 1;
            if (entry.depth >= MaxHierarchyDepth) {
                Fail(entry, "its parents nest it more than " + std::to_string(MaxHierarchyDepth) +
                                " levels deep (a chain of parents this long is not supported)");
            }
        }
        parentsFirst_.push_back(at);
        pending.insert(pending.end(), children[at].begin(), children[at].end());
    }
}

void SceneFile::Fail(const std::string& detail) const {
    throw SceneFileError(SceneFileLocation::InFile(fileName_), detail);
}

void SceneFile::Fail(const SceneObjectEntry& object, const std::string& detail, std::string component,
                     std::string field) const {
    throw SceneFileError(LocationOf(object, std::move(component), std::move(field)), detail);
}

}  // namespace Engine
