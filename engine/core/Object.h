#pragma once
// The base of every engine object (scene objects and their components): identity, the life flag
// shared with handles, and the engine's object-level operations (destroy, clone, find).
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ObjectLife.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Component;
class GameObject;
class Transform;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False once the engine has destroyed the object (handles read the same flag).
    bool IsAlive() const { return life_->alive; }
    // Unique for the whole run, in creation order.
    std::uint64_t InstanceId() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    // Destroys at the end of the current frame, or at the first frame whose game time reaches
    // now + delaySeconds. Destroying an object destroys its children too.
    static void Destroy(GameObject& object, float delaySeconds = 0.0f);
    static void Destroy(Component& component, float delaySeconds = 0.0f);
    // Destroys at once: OnDisable (if enabled), then OnDestroy, for the whole hierarchy.
    static void DestroyImmediate(GameObject& object);
    static void DestroyImmediate(Component& component);

    // Deep copy of original's hierarchy into the scene, named original's name + "(Clone)".
    static GameObject& Instantiate(const GameObject& original);
    // As a child of parent, keeping original's local position and rotation.
    static GameObject& Instantiate(const GameObject& original, Transform& parent);
    static GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation);
    static GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform& parent);
    // Clones the component's object and returns the matching component of the clone.
    template <class T>
    requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& component);
    template <class T, class... Placement>
    requires std::is_base_of_v<Component, T>
    static T& Instantiate(const T& component, Placement&&... placement);

    // Marks the object's root to survive scene loads.
    static void DontDestroyOnLoad(GameObject& object);
    static void DontDestroyOnLoad(Component& component);

    // The first component of type T on an active scene object, in object creation order.
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

protected:
    Object();

private:
    std::shared_ptr<ObjectLife> life_;
    std::uint64_t instanceId_;

    friend class World;
};

}  // namespace Engine
