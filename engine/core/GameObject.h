#pragma once
// A scene object: name, tag, layer, active flag, a transform and components. Scene objects are
// owned by the engine: create them with Create (or Instantiate, or a scene), get rid of them
// with Destroy. Template objects (assets) are owned by a Prefab, get no calls and are not found.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new, active object at the scene root.
    static GameObject& Create(std::string name = "GameObject");

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // Throws Base::ArgumentOutOfRangeException outside 0..31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    // Itself and every ancestor active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Engine::Transform& Transform() const { return *transform_; }
    // Part of a template (a Prefab), not of the scene.
    bool IsAsset() const { return asset_; }
    bool SurvivesSceneLoad() const { return survivesSceneLoad_; }

    // Creates the component at once: Awake, then OnEnable, when the object is active in the
    // hierarchy (otherwise when it is first activated; inside a CreationBatch when that ends).
    template <class T>
    T& AddComponent();
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then the descendants depth-first; inactive ones only when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then the ancestors.
    template <class T>
    T* GetComponentInParent() const;

    // Every component, the Transform first; destroyed ones are skipped.
    std::vector<Component*> Components() const;

    // The first active scene object with that name / tag, in creation order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    GameObject(std::string name, bool asset);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;
    // Hierarchy steps for the templates above (Transform may be incomplete here).
    std::size_t ChildObjectCount() const;
    GameObject& ChildObject(std::size_t index) const;
    GameObject* ParentObject() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool asset_ = false;
    bool survivesSceneLoad_ = false;
    ObjectState state_ = ObjectState::Live;
    bool hasRemovedComponents_ = false;
    std::size_t worldIndex_ = 0;
    Engine::Transform* transform_ = nullptr;
    // Slots go null when a component is destroyed; they are compacted at the end of the frame.
    std::vector<std::unique_ptr<Component>> components_;

    friend class World;
    friend class Prefab;
    friend class HierarchyCloner;
};

// ---- templates ----

template <class T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_same_v<T, Engine::Transform>, "every object has its Transform already");
    return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Engine::Transform>) {
        return transform_;
    } else {
        for (const auto& component : components_) {
            if (component && component->state_ != ComponentState::Destroyed) {
                if (auto* typed = dynamic_cast<T*>(component.get())) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (component && component->state_ != ComponentState::Destroyed) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (std::size_t i = 0; i < ChildObjectCount(); ++i) {
        if (T* found = ChildObject(i).GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (T* own : GetComponents<T>()) {
        found.push_back(own);
    }
    for (std::size_t i = 0; i < ChildObjectCount(); ++i) {
        ChildObject(i).CollectInChildren(found, includeInactive);
    }
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* at = this; at != nullptr; at = at->ParentObject()) {
        if (T* found = at->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace Engine

#include "engine/core/ObjectTemplates.h"
