#include "engine/scene/SceneFileLoader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/CreationBatch.h"
#include "engine/core/HierarchyCloner.h"
#include "engine/scene/FileReferenceResolver.h"
#include "engine/scene/TemplateLibrary.h"

namespace Engine {
namespace {

// What was made for each entry of a file, in entry order.
struct MadeEntries {
    explicit MadeEntries(std::size_t count) : objects(count, nullptr), components(count), placed(count) {}

    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;
    std::vector<PlacedTemplateCopy> placed;
};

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

// What the file's entry says of the copy of its template (name, active flag, placement), and the
// components on the copy's root whose fields the entry sets, in the entry's order.
std::vector<Component*> DescribeCopy(const SceneFile& file, GameObject& copy, const SceneObjectEntry& entry,
                                     const LoadedTemplate& source) {
    copy.SetName(entry.name.empty() ? source.Root().Name() : entry.name);
    if (entry.active) {
        copy.SetActive(*entry.active);
    }
    Place(copy, entry);
    std::vector<Component*> components;
    for (const SceneComponentEntry& component : entry.components) {
        const std::vector<Component*> own = copy.Components();
        const auto found = std::find_if(own.begin(), own.end(), [&](const Component* candidate) {
            return std::type_index(typeid(*candidate)) == component.type->Id();
        });
        if (found == own.end()) {
            throw SceneFileError(file.LocationOf(entry, component.type->Name()),
                                 "the template \"" + entry.templatePath + "\" has no such component on its root");
        }
        components.push_back(*found);
    }
    return components;
}

void ReadFields(const SceneFile& file, const MadeEntries& made) {
    FileReferenceResolver resolver(file, made.objects, made.placed);
    for (std::size_t i = 0; i < file.Objects().size(); ++i) {
        const SceneObjectEntry& entry = file.Objects()[i];
        for (std::size_t c = 0; c < entry.components.size(); ++c) {
            const SceneComponentEntry& component = entry.components[c];
            for (const SceneFieldValue& set : component.fields) {
                try {
                    set.field->ReadJson(*made.components[i][c], set.value, resolver);
                } catch (const FieldValueError& error) {
                    throw SceneFileError(
                        file.LocationOf(entry, component.type->Name(), set.field->Name() + error.Path()), error.what());
                }
            }
        }
    }
}

// The rules of every component the file adds or sets, once all of them hold their values.
void CheckRules(const SceneFile& file, const MadeEntries& made) {
    for (std::size_t i = 0; i < file.Objects().size(); ++i) {
        const SceneObjectEntry& entry = file.Objects()[i];
        for (std::size_t c = 0; c < entry.components.size(); ++c) {
            const ComponentType& type = *entry.components[c].type;
            if (const auto* rule = type.Fields().BrokenRule(*made.components[i][c])) {
                throw SceneFileError(file.LocationOf(entry, type.Name(), rule->field), rule->says);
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

// The template an entry places, and a copy of it fits below the entry's ancestors.
const LoadedTemplate& PlacedTemplate(const SceneFile& file, const SceneObjectEntry& entry) {
    const LoadedTemplate* placed = nullptr;
    try {
        placed = &TemplateLibrary::Get(entry.templatePath);
    } catch (const SceneFileError& error) {
        throw SceneFileError(file.LocationOf(entry),
                             "the template \"" + entry.templatePath + "\" does not load: " + error.what());
    }
    if (entry.depth + placed->Height() >= SceneFile::MaxHierarchyDepth) {
        throw SceneFileError(file.LocationOf(entry), "the copy of the template \"" + entry.templatePath +
                                                         "\" here would nest objects more than " +
                                                         std::to_string(SceneFile::MaxHierarchyDepth) + " levels deep");
    }
    return *placed;
}

// The templates the file places, before anything is made: a file's objects and those of the copies
// it places must stay within the bound (templates placing templates several times multiply).
// Returns how many objects the file makes.
std::size_t FindPlacedTemplates(const SceneFile& file, MadeEntries& made) {
    std::size_t objects = 0;
    for (std::size_t i = 0; i < file.Objects().size(); ++i) {
        const SceneObjectEntry& entry = file.Objects()[i];
        if (!entry.templatePath.empty()) {
            made.placed[i].source = &PlacedTemplate(file, entry);
        }
        objects += made.placed[i].source != nullptr ? made.placed[i].source->ObjectCount() : 1;
        if (objects > SceneFile::MaxObjects) {
            throw SceneFileError(file.LocationOf(entry),
                                 "the file and the copies of the templates it places would "
                                 "hold more than " +
                                     std::to_string(SceneFile::MaxObjects) + " objects");
        }
    }
    return objects;
}

// Levels below a template's root: its own objects' and those of the copies they place.
std::size_t Height(const SceneFile& file, const MadeEntries& made) {
    std::size_t height = 0;
    for (std::size_t i = 0; i < file.Objects().size(); ++i) {
        const LoadedTemplate* placed = made.placed[i].source;
        height = std::max(height, file.Objects()[i].depth + (placed != nullptr ? placed->Height() : 0));
    }
    return height;
}

// A template's objects by id path: its own entries, then those inside the templates it places.
LoadedTemplate::ObjectsByPath ObjectsByPath(const SceneFile& file, const MadeEntries& made) {
    LoadedTemplate::ObjectsByPath objects;
    for (std::size_t i = 0; i < file.Objects().size(); ++i) {
        const std::string& id = file.Objects()[i].id;
        objects.emplace(id, made.objects[i]);
        const PlacedTemplateCopy& placed = made.placed[i];
        if (placed.source == nullptr) {
            continue;
        }
        for (const auto& [path, original] : placed.source->Objects()) {
            objects.emplace(id + "/" + path, static_cast<GameObject*>(placed.remap.Find(*original)));
        }
    }
    return objects;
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

std::vector<GameObject*> SceneFileLoader::MakeSceneObjects(const SceneFile& file, std::vector<Ref<GameObject>>& made) {
    const CreationBatch batch;
    const auto& entries = file.Objects();
    MadeEntries entriesMade(entries.size());
    FindPlacedTemplates(file, entriesMade);
    try {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const SceneObjectEntry& entry = entries[i];
            if (entry.templatePath.empty()) {
                GameObject& object = GameObject::Create(entry.name);
                made.emplace_back(object);
                entriesMade.components[i] = Describe(object, entry);
                entriesMade.objects[i] = &object;
                continue;
            }
            PlacedTemplateCopy& placed = entriesMade.placed[i];
            GameObject& copy = HierarchyCloner::Clone(placed.source->Root(), nullptr, nullptr, placed.remap);
            made.emplace_back(copy);
            entriesMade.components[i] = DescribeCopy(file, copy, entry, *placed.source);
            entriesMade.objects[i] = &copy;
        }
        // Parents first: each object joins its parent before it has children of the file, so that no
        // step walks the hierarchy above or below it.
        for (const std::size_t i : file.ParentsFirst()) {
            if (const auto parent = entries[i].parent) {
                entriesMade.objects[i]->Transform().SetParent(&entriesMade.objects[*parent]->Transform(), false);
            }
        }
        ReadFields(file, entriesMade);
        CheckRules(file, entriesMade);
    } catch (...) {
        DestroyAll(made);
        throw;
    }
    return entriesMade.objects;
}

LoadedTemplate SceneFileLoader::LoadTemplate(const SceneFile& file) {
    const auto& entries = file.Objects();
    MadeEntries made(entries.size());
    const std::size_t objectCount = FindPlacedTemplates(file, made);
    std::optional<Prefab> prefab;
    // Entry i's object, under its parent's (the root has none); parents come first.
    for (const std::size_t i : file.ParentsFirst()) {
        const SceneObjectEntry& entry = entries[i];
        PlacedTemplateCopy& placed = made.placed[i];
        std::string name = entry.name.empty() ? placed.source->Root().Name() : entry.name;
        if (!entry.parent) {
            prefab.emplace(std::move(name));
        }
        GameObject& object =
            entry.parent ? prefab->CreateChild(*made.objects[*entry.parent], std::move(name)) : prefab->Root();
        made.objects[i] = &object;
        if (placed.source == nullptr) {
            made.components[i] = Describe(object, entry);
            continue;
        }
        HierarchyCloner::CopyInto(placed.source->Root(), object, *prefab, placed.remap);
        made.components[i] = DescribeCopy(file, object, entry, *placed.source);
    }
    ReadFields(file, made);
    CheckRules(file, made);
    return LoadedTemplate(std::move(*prefab), ObjectsByPath(file, made), Height(file, made), objectCount);
}

}  // namespace Engine
