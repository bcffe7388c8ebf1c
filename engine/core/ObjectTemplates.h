#pragma once
// Template members of Object, which need the world's object list.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace Engine {

namespace Detail {
// The scene objects in creation order (null slots for those destroyed this frame).
const std::vector<std::unique_ptr<GameObject>>& SceneObjects();
// The component of clone at the place component has on its own object.
Component& MatchingComponent(const Component& component, const GameObject& clone);
}  // namespace Detail

template <class T>
requires std::is_base_of_v<Component, T> T& Object::Instantiate(const T& component) {
    GameObject& clone = Instantiate(component.GameObject());
    return static_cast<T&>(Detail::MatchingComponent(component, clone));
}

template <class T, class... Placement>
requires std::is_base_of_v<Component, T> T& Object::Instantiate(const T& component, Placement&&... placement) {
    GameObject& clone = Instantiate(component.GameObject(), std::forward<Placement>(placement)...);
    return static_cast<T&>(Detail::MatchingComponent(component, clone));
}

template <class T>
T* Object::FindObjectOfType() {
    for (const auto& object : Detail::SceneObjects()) {
        if (object && object->ActiveInHierarchy()) {
            if (T* found = object->template GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
    std::vector<T*> found;
    for (const auto& object : Detail::SceneObjects()) {
        if (object && object->ActiveInHierarchy()) {
            for (T* component : object->template GetComponents<T>()) {
                found.push_back(component);
            }
        }
    }
    return found;
}

}  // namespace Engine
