/*
 * Turns the JSON of a reference field into a pointer to an object or component. ReadObject and
 * ReadComponent both go through Target, which checks the form and follows either an id, by way of
 * ObjectAt, or a template path. ReadComponent then picks a component on the object found. Bad
 * input ends in a FieldValueError, and only a JSON null gives a null pointer.
 */
#include "engine/scene/FileReferenceResolver.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldJson.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine {
namespace {

constexpr std::string_view kReferenceForm =
    "null, {\"ref\": id}, {\"template\": path} (with \"component\": type for a component)";

// "component" has its own message because it is a known key that is merely out of place in a field
// holding an object.
void CheckReferenceKeys(const nlohmann::json& reference, bool componentAllowed) {
    for (const auto& [key, unused] : reference.items()) {
        if (key == "component" && !componentAllowed) {
            throw FieldValueError("a reference to an object takes no \"component\"");
        }
        if (key != "ref" && key != "template" && key != "component") {
            throw FieldValueError("unknown key " + FieldJsonDetail::Quoted(key) + " in a reference");
        }
    }
}

}  // namespace

// The three arguments are kept by reference, so they must outlive the resolver, and both vectors
// must run parallel to the file's objects.
FileReferenceResolver::FileReferenceResolver(const SceneFile& file, const std::vector<GameObject*>& objects,
                                             const std::vector<PlacedTemplateCopy>& placed)
    : file_(file), objects_(objects), placed_(placed) {}

GameObject* FileReferenceResolver::ReadObject(const nlohmann::json& value) { return Target(value, false); }

Component* FileReferenceResolver::ReadComponent(const nlohmann::json& value, ComponentFilter accepts,
                                                std::string_view typeName) {
    GameObject* object = Target(value, true);
    if (object == nullptr) {
        return nullptr;
    }
    const auto named = value.find("component");
    if (named == value.end()) {
        // Without a type name the first component that fits wins, so the order of components on
        // the object matters.
        for (Component* component : object->Components()) {
            if (accepts(*component)) {
                return component;
            }
        }
        throw FieldValueError("the object \"" + object->Name() + "\" has no " + std::string(typeName) + " component");
    }
    if (!named->is_string()) {
        FieldJsonDetail::ThrowExpected("a component type name for \"component\"", *named);
    }
    const std::string& name = named->get_ref<const std::string&>();
    const ComponentType* type = ComponentRegistry::Find(name);
    if (type == nullptr) {
        throw FieldValueError("unknown component type " + FieldJsonDetail::Quoted(name));
    }
    for (Component* component : object->Components()) {
        // Types are compared by address, so the match is exact: naming a base type does not find a
        // derived component. Only the first component of that type is considered, and if the field
        // does not accept it the reference is an error.
        if (&component->Type() == type) {
            if (!accepts(*component)) {
                throw FieldValueError("a " + name + " component does not fit a field of " + std::string(typeName));
            }
            return component;
        }
    }
    throw FieldValueError("the object \"" + object->Name() + "\" has no " + name + " component");
}

GameObject* FileReferenceResolver::Target(const nlohmann::json& reference, bool componentAllowed) {
    if (reference.is_null()) {
        return nullptr;
    }
    if (!reference.is_object()) {
        FieldJsonDetail::ThrowExpected(kReferenceForm, reference);
    }
    CheckReferenceKeys(reference, componentAllowed);
    const auto id = reference.find("ref");
    const auto path = reference.find("template");
    // The two tests are equal when both keys are missing or both are present, and each case is an
    // error.
    if ((id == reference.end()) == (path == reference.end())) {
        throw FieldValueError("a reference names either \"ref\" or \"template\", not " +
                              std::string(id == reference.end() ? "neither" : "both"));
    }
    if (id != reference.end()) {
        if (!id->is_string()) {
            FieldJsonDetail::ThrowExpected("an object id (or id path) for \"ref\"", *id);
        }
        return &ObjectAt(id->get_ref<const std::string&>());
    }
    if (!path->is_string()) {
        FieldJsonDetail::ThrowExpected("a template path for \"template\"", *path);
    }
    try {
        // This is the template's own root, not a copy placed in the scene.
        return &TemplateLibrary::Get(path->get_ref<const std::string&>()).Root();
    } catch (const SceneFileError& error) {
        // Rethrown as a bad field value, so that the failure is tied to the reference as well as
        // to the template.
        throw FieldValueError("the template " + FieldJsonDetail::Quoted(path->get_ref<const std::string&>()) +
                              " does not load: " + error.what());
    }
}

// For "enemy1/Body" the part before the first slash, "enemy1", is looked up in this file, and the
// rest, "Body", in the template placed there. A path without a slash names the file's own object.
GameObject& FileReferenceResolver::ObjectAt(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view id = path.substr(0, slash);
    const std::optional<std::size_t> index = file_.IndexOf(id);
    if (!index) {
        throw FieldValueError("no object of this file has the id " + FieldJsonDetail::Quoted(id));
    }
    if (slash == std::string_view::npos) {
        return *objects_[*index];
    }
    const PlacedTemplateCopy& placed = placed_[*index];
    if (placed.source == nullptr) {
        throw FieldValueError(FieldJsonDetail::Quoted(path) + " looks inside the object " +
                              FieldJsonDetail::Quoted(id) + ", which places no template");
    }
    // The rest may hold further slashes: a LoadedTemplate keys its objects by full id path, so
    // nested templates need no recursion here.
    const std::string_view inner = path.substr(slash + 1);
    const GameObject* original = placed.source->Find(inner);
    if (original == nullptr) {
        throw FieldValueError("the template \"" + file_.Objects()[*index].templatePath + "\" placed as \"" +
                              std::string(id) + "\" has no object with the id path " + FieldJsonDetail::Quoted(inner));
    }
    // Find gave the template's asset object; the remap leads to the copy made for this placement.
    // It must hold an entry for each object the template can find, as the result is used without a
    // null check.
    return static_cast<GameObject&>(*placed.remap.Find(*original));
}

}  // namespace Engine
