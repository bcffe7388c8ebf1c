/*
 * Turns the text of a scene or template file into checked entries, without making any objects.
 * Read parses the text, ReadObjects walks the list, ReadObject checks one entry and ReadComponents
 * its components. Layer, component type and field names are resolved on the way, while field
 * values are moved out of the parsed document unread. The first problem throws a SceneFileError
 * that says as closely as is known where it lies.
 */
#include "engine/scene/SceneDocumentReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldJson.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneJsonParser.h"

namespace Engine {
namespace {

using Keys = std::span<const std::string_view>;

constexpr std::array<std::string_view, 11> kObjectKeys = {
    "id", "name", "tag", "layer", "active", "parent", "position", "rotation", "scale", "components", "template"};
// An object that places a template takes no "tag" or "layer".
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

// Joins the keys for an error message, for example "type, fields".
std::string KeyList(Keys keys) {
    std::string list;
    for (const std::string_view key : keys) {
        list += (list.empty() ? "" : ", ") + std::string(key);
    }
    return list;
}

// A key whose value is JSON null still gives a non-null pointer, so callers must check the type.
// The pointer leads into the document and is not const, which lets field values be moved out
// later.
nlohmann::json* Member(nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

}  // namespace

SceneFileEntries SceneDocumentReader::Read(const std::string& fileName, std::string_view text) {
    const SceneDocumentReader reader(fileName);
    nlohmann::json document;
    try {
        // The document lives only in this call; whatever the entries need is copied or moved out
        // of it before it goes.
        document = SceneJsonParser::Parse(text);
    } catch (const std::runtime_error& error) {
        reader.Fail(error.what());
    }
    return reader.ReadObjects(document);
}

SceneFileEntries SceneDocumentReader::ReadObjects(nlohmann::json& document) const {
    if (!document.is_object()) {
        Fail("the file must hold an object {\"objects\": [...]}");
    }
    if (const std::string key = UnknownKey(document, kFileKeys); !key.empty()) {
        Fail("unknown key " + FieldJsonDetail::Quoted(key) + " (a file has only \"objects\")");
    }
    nlohmann::json* list = Member(document, "objects");
    if (list == nullptr || !list->is_array()) {
        Fail("\"objects\" must be an array of objects");
    }
    SceneFileEntries entries;
    std::map<std::string, std::size_t, std::less<>> indexById;
    for (std::size_t i = 0; i < list->size(); ++i) {
        SceneObjectEntry entry = ReadObject((*list)[i], i);
        // Checked after ReadObject, so the id is known to be a non-empty string, and before the
        // entry is moved into the list.
        if (indexById.contains(entry.id)) {
            Fail(entry, "the id " + FieldJsonDetail::Quoted(entry.id) + " is used by another object of this file");
        }
        indexById.emplace(entry.id, i);
        const nlohmann::json* parent = Member((*list)[i], "parent");
        // ReadObject has accepted only a string or null here, so the conversion cannot fail. An
        // empty string stands for no parent and keeps parentIds in step with objects. Whether the
        // id exists is not checked here, since a parent may come later in the file.
        entries.parentIds.push_back(parent != nullptr && !parent->is_null() ? parent->get<std::string>()
                                                                            : std::string{});
        entries.objects.push_back(std::move(entry));
    }
    return entries;
}

SceneObjectEntry SceneDocumentReader::ReadObject(nlohmann::json& object, std::size_t index) const {
    if (!object.is_object()) {
        Fail("objects[" + std::to_string(index) + "] must be an object");
    }
    SceneObjectEntry entry;
    // The id is read first because the errors below use the entry to say which object they
    // concern.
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
    // Read before the key check, as it decides which keys are allowed. The path must not be empty
    // because ReadComponents takes a non-empty templatePath to mean a placed template.
    const nlohmann::json* placed = Member(object, "template");
    if (placed != nullptr) {
        if (!placed->is_string() || placed->get_ref<const std::string&>().empty()) {
            Fail(entry, "\"template\" must be a template path such as \"levels/level01\"");
        }
        entry.templatePath = placed->get<std::string>();
    } else if (name == nullptr) {
        // A plain object without a name is called after its id. One that places a template keeps
        // an empty name here, so that a missing name can be told from a given one.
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
        // A value that is not a string becomes -1, which lets it share the error for an unknown
        // layer name.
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
    // Only the type is checked here; ReadObjects stores the id.
    if (const nlohmann::json* parent = Member(object, "parent");
        parent != nullptr && !parent->is_string() && !parent->is_null()) {
        Fail(entry, "\"parent\" must be the id of another object of this file");
    }
    // An absent key gives nullopt rather than zeros, so "not given" stays distinct from a written
    // [0, 0, 0]. A bad number is rethrown with the object's location and the key.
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
    // Must come after templatePath is set, since ReadComponents depends on it.
    if (nlohmann::json* components = Member(object, "components")) {
        ReadComponents(*components, entry);
    }
    return entry;
}

// Handles two kinds of list: components to add to a plain object, and overrides for a placed
// template's root. The kind decides the allowed keys and whether a type may be repeated.
void SceneDocumentReader::ReadComponents(nlohmann::json& list, SceneObjectEntry& entry) const {
    if (!list.is_array()) {
        Fail(entry, "\"components\" must be an array");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        nlohmann::json& component = list[i];
        const std::string label = "components[" + std::to_string(i) + "]";
        if (!component.is_object()) {
            Fail(entry, label + " must be an object {\"type\": ..., \"fields\": {...}}");
        }
        const nlohmann::json* type = Member(component, "type");
        if (type == nullptr || !type->is_string()) {
            Fail(entry, label + " needs a \"type\": the component type's name");
        }
        // Refers to the string inside the document. It stays valid below because only the values
        // under "fields" are moved out.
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
        // An override is identified by its type alone, so a second one would be ambiguous. A plain
        // object may list the same type several times.
        if (isOverride && std::any_of(entry.components.begin(), entry.components.end(),
                                      [&](const SceneComponentEntry& listed) { return listed.type == read.type; })) {
            Fail(entry, "the component type is listed twice for one placed template", typeName);
        }
        // Reached only for plain objects, as the key check has already refused "enabled" in an
        // override.
        if (const nlohmann::json* enabled = Member(component, "enabled")) {
            if (!enabled->is_boolean()) {
                Fail(entry, "\"enabled\" must be true or false", typeName);
            }
            read.enabled = enabled->get<bool>();
        }
        if (nlohmann::json* fields = Member(component, "fields")) {
            if (!fields->is_object()) {
                Fail(entry, "\"fields\" must be an object of field names and values", typeName);
            }
            // nlohmann::json keeps object keys sorted, so fields are stored in order of name, not
            // in the order written in the file.
            for (auto& [field, value] : fields->items()) {
                const FieldTable::Accessor* accessor = read.type->Fields().Find(field);
                if (accessor == nullptr) {
                    Fail(entry, "unknown field: " + typeName + " has no designer-set field of that name", typeName,
                         field);
                }
                // Pairs the value with the accessor found for its name, so no second lookup is
                // needed. Moving avoids a deep copy of large values and leaves the document's own
                // value spent.
                read.fields.push_back({accessor, std::move(value)});
            }
        }
        entry.components.push_back(std::move(read));
    }
}

// For problems met before an object's id is known; the location holds just the file.
void SceneDocumentReader::Fail(const std::string& detail) const {
    throw SceneFileError(SceneFileLocation::InFile(fileName_), detail);
}

// For problems within an object. Arguments left out by the caller leave that part of the location
// at its default.
void SceneDocumentReader::Fail(const SceneObjectEntry& object, const std::string& detail, std::string component,
                               std::string field) const {
    throw SceneFileError({fileName_, object.id, object.name, std::move(component), std::move(field)}, detail);
}

}  // namespace Engine
