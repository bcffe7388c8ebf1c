#include "engine/scene/SceneFileLoader.h"

#include "engine/core/CreationBatch.h"
#include "engine/scene/FileReferenceResolver.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine {
namespace {

// The components made for each entry, in entry order.
using MadeComponents = std::vector<std::vector<Component*>>;

void Place(GameObject& object, const SceneObjectEntry& entry) {
    Transform& transform = object.Transform();
    if (entry.position) {
        transform.SetLocalPosition(*entry.position);
    }
    if (entry.rotation) {
        transform.SetLocalRotation(Quaternion::Euler(*entry.rotation));
    }
    if (entry.scale) {
        transform.SetLocalScale(*entry.scale);
    }
}

// Tag, layer, active flag, placement and components of an object the file describes itself.
std::vector<Component*> Describe(GameObject& object, const SceneObjectEntry& entry) {
    object.SetTag(entry.tag);
    object.SetLayer(entry.layer);
    object.SetActive(entry.active.value_or(true));
    Place(object, entry);
    std::vector<Component*> components;
    for (const SceneComponentEntry& component : entry.components) {
        Component& made = object.AddComponent(*component.type);
        made.SetEnabled(component.enabled);
        components.push_back(&made);
    }
    return components;
}

void ReadFields(const SceneFile& file, const std::vector<GameObject*>& objects, const MadeComponents& components) {
    FileReferenceResolver resolver(file, objects);
    for (std::size_t i = 0; i < file.Objects().size(); ++i) {
        const SceneObjectEntry& entry = file.Objects()[i];
        for (std::size_t c = 0; c < entry.components.size(); ++c) {
            const SceneComponentEntry& component = entry.components[c];
            if (component.fields == nullptr) {
                continue;
            }
            for (const auto& [name, value] : component.fields->items()) {
                try {
                    component.type->Fields().Find(name)->ReadJson(*components[i][c], value, resolver);
                } catch (const FieldValueError& error) {
                    throw SceneFileError(file.LocationOf(entry, component.type->Name(), name + error.Path()),
                                         error.what());
                }
            }
        }
    }
}

void DestroyAll(const std::vector<Ref<GameObject>>& made) {
    for (const Ref<GameObject>& object : made) {
        if (object) {
            Object::DestroyImmediate(*object);
        }
    }
}

const Prefab& PlacedTemplate(const SceneFile& file, const SceneObjectEntry& entry) {
    try {
        return TemplateLibrary::Get(entry.templatePath);
    } catch (const SceneFileError& error) {
        throw SceneFileError(file.LocationOf(entry),
                             "the template \"" + entry.templatePath + "\" does not load: " + error.what());
    }
}

}  // namespace

std::vector<GameObject*> SceneFileLoader::LoadScene(const SceneFile& file) {
    std::vector<Ref<GameObject>> made;
    return MakeSceneObjects(file, made);
}

void SceneFileLoader::CheckScene(const SceneFile& file) {
    const CreationBatch batch;
    std::vector<Ref<GameObject>> made;
    MakeSceneObjects(file, made);
    DestroyAll(made);
}

std::vector<GameObject*> SceneFileLoader::MakeSceneObjects(const SceneFile& file,
                                                           std::vector<Ref<GameObject>>& made) {
    const CreationBatch batch;
    std::vector<GameObject*> objects;
    MadeComponents components;
    try {
        for (const SceneObjectEntry& entry : file.Objects()) {
            if (entry.templatePath.empty()) {
                GameObject& object = GameObject::Create(entry.name);
                made.emplace_back(object);
                components.push_back(Describe(object, entry));
                objects.push_back(&object);
                continue;
            }
            const GameObject& original = PlacedTemplate(file, entry).Root();
            GameObject& copy = Object::Instantiate(original);
            made.emplace_back(copy);
            copy.SetName(entry.name.empty() ? original.Name() : entry.name);
            if (entry.active) {
                copy.SetActive(*entry.active);
            }
            Place(copy, entry);
            components.emplace_back();
            objects.push_back(&copy);
        }
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (const auto parent = file.Objects()[i].parent) {
                objects[i]->Transform().SetParent(&objects[*parent]->Transform(), false);
            }
        }
        ReadFields(file, objects, components);
    } catch (...) {
        DestroyAll(made);
        throw;
    }
    return objects;
}

Prefab SceneFileLoader::LoadTemplate(const SceneFile& file) {
    const auto& entries = file.Objects();
    std::vector<std::vector<std::size_t>> children(entries.size());
    std::size_t root = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].parent) {
            children[*entries[i].parent].push_back(i);
        } else {
            root = i;
        }
    }
    Prefab prefab(entries[root].name);
    std::vector<GameObject*> objects(entries.size(), nullptr);
    objects[root] = &prefab.Root();
    // Parents before children, siblings in file order.
    std::vector<std::size_t> pending{root};
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        for (const std::size_t child : children[at]) {
            objects[child] = &prefab.CreateChild(*objects[at], entries[child].name);
        }
        pending.insert(pending.end(), children[at].rbegin(), children[at].rend());
    }
    MadeComponents components;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        components.push_back(Describe(*objects[i], entries[i]));
    }
    ReadFields(file, objects, components);
    return prefab;
}

}  // namespace Engine
