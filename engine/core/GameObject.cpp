/*
 * Builds a scene object around its Transform and answers lookups on it. The constructor wires the
 * Transform by hand, while later components go through AddComponent, which stores them and then
 * hands them to World. Creation and activation are passed on to World, and the static searches
 * walk World's object list, skipping empty slots and objects that are inactive in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include "base/Exceptions.h"
#include "engine/core/World.h"

namespace Engine {

// The Transform goes through neither ComponentType::Create nor World::ComponentAdded, so its
// owner, type and state are set here. Being pushed first, it takes slot 0, which is why
// Components() lists it first.
GameObject::GameObject(std::string name, bool asset) : name_(std::move(name)), asset_(asset) {
    auto transform = std::make_unique<Engine::Transform>();
    transform->gameObject_ = this;
    transform->type_ = &ComponentType::Of<Engine::Transform>();
    transform->state_ = ComponentState::Awake;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return World::Instance().CreateObject(std::move(name)); }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        throw Base::ArgumentOutOfRangeException("A layer is 0 to 31.", "layer");
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) { World::Instance().SetActive(*this, active); }

Component& GameObject::AddComponent(const ComponentType& type) {
    if (type.Id() == typeid(Engine::Transform)) {
        throw Base::ArgumentException("Every object has its Transform already: \"" + name_ + "\"", "type");
    }
    if (state_ == ObjectState::Destroying) {
        throw Base::InvalidOperationException("Cannot add a component to a destroyed object: \"" + name_ + "\"");
    }
    std::unique_ptr<Component> made = type.Create();
    made->gameObject_ = this;
    made->type_ = &type;
    // This refers to the component itself, not to its slot, so it stays valid after the move and
    // when components_ grows. Ownership is settled before World is told.
    Component& added = *made;
    components_.push_back(std::move(made));
    World::Instance().ComponentAdded(added);
    return added;
}

std::size_t GameObject::ChildObjectCount() const { return transform_->Children().size(); }

// The caller keeps index below ChildObjectCount(); it is not checked here.
GameObject& GameObject::ChildObject(std::size_t index) const { return transform_->Children()[index]->GameObject(); }

GameObject* GameObject::ParentObject() const {
    const Engine::Transform* parent = transform_->Parent();
    return parent != nullptr ? &parent->GameObject() : nullptr;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> found;
    for (const auto& component : components_) {
        // A component marked Destroyed can still occupy its slot, so a null test alone is not
        // enough.
        if (component && component->state_ != ComponentState::Destroyed) {
            found.push_back(component.get());
        }
    }
    return found;
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& object : World::Instance().Objects()) {
        // The name must match exactly, including case. An object whose own flag is on is still
        // passed over when an ancestor is inactive.
        if (object && object->activeInHierarchy_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& object : World::Instance().Objects()) {
        if (object && object->activeInHierarchy_ && object->tag_ == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const auto& object : World::Instance().Objects()) {
        if (object && object->activeInHierarchy_ && object->tag_ == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

}  // namespace Engine
