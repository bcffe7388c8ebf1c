#pragma once
// The base of everything attached to a scene object. The engine calls the lifecycle moments:
//   Awake        when the object is created or first activated (once)
//   OnEnable     when component and object become active; OnDisable when they stop being
//   Start        once, before the component's first per-frame step
//   Update, LateUpdate every frame; FixedUpdate every physics step (inactive objects get none)
//   OnDestroy    when destroyed (after OnDisable), if Awake ran
// An exception escaping a moment is logged with the object's name; the frame goes on.
//
// Inside a component, GameObject and Transform name the accessors; spell the types
// Engine::GameObject and Engine::Transform there (e.g. Ref<Engine::GameObject>).
#include <string>
#include <vector>

#include "engine/core/LifecycleState.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace Engine {

class Collider;
class Collision;
class ComponentType;

class Component : public Object {
public:
    ~Component() override;

    Engine::GameObject& GameObject() const { return *gameObject_; }
    Engine::Transform& Transform() const;
    // The object's name.
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    // The enable flag. Disabling stops the per-frame calls but not the routines.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const { return state_ == ComponentState::Enabled || state_ == ComponentState::Started; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine at once up to its first wait; it stops when this object is destroyed or
    // deactivated. Fails (error in the log, empty handle) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // The registered type (factory and designer-set fields).
    const ComponentType& Type() const { return *type_; }

    // Contact and pointer hooks, called by the physics and input services.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerTap() {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

private:
    Engine::GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    ComponentState state_ = ComponentState::Created;
    RoutineSlot* routines_ = nullptr;

    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;
};

}  // namespace Engine

#include "engine/core/GameObject.h"
