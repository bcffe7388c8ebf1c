#pragma once
// The engine's scene objects in creation order, and the lifecycle rules applied to them:
// waking, enabling, per-frame dispatch, deferred and timed destruction. The engine context owns
// the one world; the frame loop (Runtime) drives it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContextSlot.h"
#include "engine/core/GameObject.h"

namespace Engine {

class World {
public:
    // The context's world.
    static World& Instance() { return ContextSlot<World>::Get(); }

    GameObject& CreateObject(std::string name);
    std::unique_ptr<GameObject> CreateAssetObject(std::string name);

    // Scene objects in creation order; slots of destroyed objects are null until the frame ends.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    // Creation batches hold back Awake/OnEnable of the objects made inside them until the
    // outermost batch ends, so that a hierarchy (a clone, a scene) is complete when it wakes.
    void BeginCreation();
    void EndCreation();

    void ComponentAdded(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);
    void SetActive(GameObject& object, bool active);
    // After a parent change: recomputes the activity of the moved hierarchy.
    void RefreshActivity(GameObject& object);

    void DestroyLater(GameObject& object, float delaySeconds);
    void DestroyLater(Component& component, float delaySeconds);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    // Frame phases.
    void RunFixedUpdate();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDueDestroys();
    void MarkSurvivor(GameObject& root) { root.survivesSceneLoad_ = true; }
    // Destroys every scene object not marked to survive scene loads (all when includeSurvivors).
    void DestroyScene(bool includeSurvivors);
    // Frees what the frame destroyed and closes the gaps in the lists.
    void Collect();
    // Walks every object, its components and its hierarchy and aborts on a broken invariant
    // (validate mode); call between frames, after Collect.
    void Validate() const;

private:
    struct PendingDestroy {
        std::shared_ptr<ObjectLife> life;
        GameObject* object;
        Component* component;
        double dueTime;
    };

    void Register(std::unique_ptr<GameObject> object);
    void ValidateObject(const GameObject& object, std::size_t index) const;
    void WakeComponent(Component& component);
    void NotifyEnabled(Component& component);
    void NotifyDisabled(Component& component);
    void ApplyActivity(GameObject& object);
    void DisableForDestroy(GameObject& object);
    void CallOnDestroy(GameObject& object);
    void Bury(GameObject& object);
    void ScheduleDestroy(const std::shared_ptr<ObjectLife>& life, GameObject* object, Component* component,
                         float delaySeconds);
    template <class Moment>
    void ForEachStarted(Moment moment);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::size_t> batchStarts_;
    bool needsCollect_ = false;
};

}  // namespace Engine
