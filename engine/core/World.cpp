/*
 * Moves scene objects and their components through a small state machine: Created, Awake, Enabled
 * and Started, with Disabled as the pause after Started and Destroyed as the end. Changes to
 * activity, enabled flags and creation batches end in the wake and notify helpers, which call user
 * code only on a real state change. Frame phases then walk the object list by index and act on
 * component states. User code may create or destroy objects during these walks, so new objects are
 * appended and destroyed ones leave null slots; the buried memory stays valid until Collect, which
 * must run outside such walks.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Assert.h"
#include "base/Exceptions.h"
#include "engine/core/Debug.h"
#include "engine/core/LifecycleCall.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {

// Asks for an open trace first, so that the field list is not built when nothing records it.
void TraceObject(std::string_view event, const GameObject& object) {
    if (Trace::IsOpen()) {
        Trace::Write(event, {{"name", object.Name()}});
    }
}

}  // namespace

GameObject& World::CreateObject(std::string name) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), false));
    // Inside a batch the object starts as Building, which keeps ComponentAdded and ApplyActivity
    // from waking its components before EndCreation does.
    object->state_ = batchStarts_.empty() ? ObjectState::Live : ObjectState::Building;
    GameObject& created = *object;
    Register(std::move(object));
    TraceObject("created", created);
    return created;
}

// The caller owns the result: it never enters objects_, so no frame phase or scene destroy reaches
// it.
std::unique_ptr<GameObject> World::CreateAssetObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), true));
}

// Stores the slot number in the object, so that Bury can find the owning pointer without a search.
// The number holds until Collect moves the slots.
void World::Register(std::unique_ptr<GameObject> object) {
    object->worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

void World::BeginCreation() { batchStarts_.push_back(objects_.size()); }

// Every BeginCreation needs one EndCreation, as back() on an empty list is undefined. Only the
// outermost end wakes objects: with batches opened at sizes 10 and 12, the first end drops 12 and
// returns, and the second walks from 10, covering both.
void World::EndCreation() {
    const std::size_t start = batchStarts_.back();
    batchStarts_.pop_back();
    if (!batchStarts_.empty()) {
        return;
    }
    // Awake may append objects and reallocate the list, hence the index and the size read at each
    // step. With no batch open now, such objects are created Live, have been handled already and
    // are skipped below.
    for (std::size_t i = start; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object == nullptr || object->state_ != ObjectState::Building) {
            continue;
        }
        // Must come before the waking, because NotifyEnabled refuses an object that is not Live.
        // Later objects of the batch are still Building, so activating one from here only sets its
        // flags until its own turn.
        object->state_ = ObjectState::Live;
        // Activity is checked before each component, since one component's Awake may deactivate
        // the object. An inactive object becomes Live unwoken; ApplyActivity wakes it when it is
        // first activated.
        for (std::size_t c = 0; c < object->components_.size() && object->activeInHierarchy_; ++c) {
            if (Component* component = object->components_[c].get()) {
                WakeComponent(*component);
            }
        }
    }
}

void World::ComponentAdded(Component& component) {
    const GameObject& object = component.GameObject();
    if (object.asset_ || object.state_ == ObjectState::Building || !object.activeInHierarchy_) {
        return;
    }
    WakeComponent(component);
}

// Awake runs even for a component whose enabled flag is off; only OnEnable depends on the flag.
void World::WakeComponent(Component& component) {
    if (component.state_ == ComponentState::Destroyed || component.gameObject_->state_ == ObjectState::Destroying) {
        return;
    }
    if (component.state_ == ComponentState::Created) {
        // Set before the call, so that a nested wake from inside Awake does not run it again.
        component.state_ = ComponentState::Awake;
        LifecycleCall::Run(component, "Awake", [&] { component.Awake(); });
    }
    // Checks everything afresh, as Awake may have disabled, deactivated or destroyed its own
    // component or object.
    NotifyEnabled(component);
}

// Does nothing unless all conditions for being enabled hold, so callers may call it after any
// change. The Transform is refused and therefore stays Awake, outside Start and the update phases.
void World::NotifyEnabled(Component& component) {
    const GameObject& object = *component.gameObject_;
    const ComponentState state = component.state_;
    if (!component.enabled_ || (state != ComponentState::Awake && state != ComponentState::Disabled) ||
        object.state_ != ObjectState::Live || object.asset_ || !object.activeInHierarchy_ ||
        &component == object.transform_) {
        return;
    }
    // The state remembers whether Start has run: from Awake it is still due, so the component
    // becomes Enabled; from Disabled it has run, so the component goes straight back to Started.
    component.state_ = state == ComponentState::Awake ? ComponentState::Enabled : ComponentState::Started;
    LifecycleCall::Run(component, "OnEnable", [&] { component.OnEnable(); });
}

// Mirrors NotifyEnabled. A component switched off before its first Start goes Enabled, Awake,
// Enabled and still gets Start once; one switched off later goes Started, Disabled, Started and
// gets no second Start.
void World::NotifyDisabled(Component& component) {
    if (component.state_ == ComponentState::Enabled) {
        component.state_ = ComponentState::Awake;
    } else if (component.state_ == ComponentState::Started) {
        component.state_ = ComponentState::Disabled;
    } else {
        return;
    }
    LifecycleCall::Run(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled || &component == component.gameObject_->transform_) {
        return;
    }
    // The flag is kept even when the object is inactive and no call follows; NotifyEnabled reads
    // it at the next activation.
    component.enabled_ = enabled;
    if (enabled) {
        NotifyEnabled(component);
    } else {
        NotifyDisabled(component);
    }
}

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) {
        return;
    }
    object.activeSelf_ = active;
    // An object still being built is only getting its initial state.
    if (!object.asset_ && object.state_ != ObjectState::Building) {
        TraceObject(active ? "activated" : "deactivated", object);
    }
    ApplyActivity(object);
}

void World::RefreshActivity(GameObject& object) { ApplyActivity(object); }

// Combines the object's own flag with the parent's cached result, so a parent has to be updated
// before its children. When the result is unchanged, nothing below can change through it and the
// walk stops.
void World::ApplyActivity(GameObject& object) {
    const Transform* parent = object.transform_->Parent();
    const bool active = object.activeSelf_ && (parent == nullptr || parent->GameObject().activeInHierarchy_);
    if (active == object.activeInHierarchy_) {
        return;
    }
    // Written before any callback, because NotifyEnabled and the children's own computation read
    // it.
    object.activeInHierarchy_ = active;
    if (!object.asset_ && object.state_ == ObjectState::Live) {
        for (std::size_t c = 0; c < object.components_.size(); ++c) {
            Component* component = object.components_[c].get();
            if (component == nullptr) {
                continue;
            }
            if (active) {
                // An OnEnable or Awake just run may have deactivated this object again; the
                // remaining components must then stay asleep.
                if (!object.activeInHierarchy_) {
                    break;
                }
                WakeComponent(*component);
            } else {
                NotifyDisabled(*component);
                // Deactivating an object also ends its components' routines, whereas
                // SetComponentEnabled leaves them alone.
                RoutineScheduler::Instance().StopAll(*component);
            }
        }
    }
    const auto& children = object.transform_->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        ApplyActivity(children[i]->GameObject());
    }
}

void World::ScheduleDestroy(const std::shared_ptr<ObjectLife>& life, GameObject* object, Component* component,
                            float delaySeconds) {
    // A delay of zero or less gets minus infinity, due at the next run whatever the clock shows.
    // With a game time of 10 and a delay of 2.5, the destroy is due at 12.5.
    const double due =
        delaySeconds > 0.0f ? Time::GameTimeAsDouble() + delaySeconds : -std::numeric_limits<double>::infinity();
    // The raw pointers may outlive their target; the shared life record tells whether they can
    // still be followed. Scheduling twice is harmless, since the second entry finds the life
    // ended.
    pendingDestroys_.push_back({life, object, component, due});
}

void World::DestroyLater(GameObject& object, float delaySeconds) {
    if (object.asset_) {
        Debug::LogError("Destroying a template object is not allowed: \"" + object.Name() + "\"");
        return;
    }
    ScheduleDestroy(object.Life(), &object, nullptr, delaySeconds);
}

void World::DestroyLater(Component& component, float delaySeconds) {
    if (component.gameObject_->asset_) {
        Debug::LogError("Destroying a template's component is not allowed: \"" + component.Name() + "\"");
        return;
    }
    ScheduleDestroy(component.Life(), nullptr, &component, delaySeconds);
}

void World::RunDueDestroys() {
    // Destroys may schedule more (from OnDestroy); the index loop sees them too.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // A copy, because OnDestroy may schedule another destroy and reallocate the list, which
        // would leave a reference dangling.
        const PendingDestroy pending = pendingDestroys_[i];
        // Up to rounding, as timed routine waits: a delay made of float frames ends on the
        // frame that reaches it.
        if (pending.life->alive && !Time::GameTimeReached(pending.dueTime)) {
            continue;
        }
        // Marks the entry as handled before user code runs, so the list need not be touched by
        // this index afterwards. An entry whose target already died is dropped here too, without
        // waiting for its time.
        pendingDestroys_[i].life.reset();
        if (pending.life->alive) {
            if (pending.object != nullptr) {
                DestroyNow(*pending.object);
            } else {
                DestroyNow(*pending.component);
            }
        }
    }
    std::erase_if(pendingDestroys_, [](const PendingDestroy& pending) { return pending.life == nullptr; });
}

// Works in whole-hierarchy passes: every OnDisable comes before the first OnDestroy, and all
// objects are still alive during both. A nested call on an object already being destroyed returns
// at once.
void World::DestroyNow(GameObject& object) {
    if (object.state_ == ObjectState::Destroying) {
        return;
    }
    if (object.asset_) {
        Debug::LogError("Destroying a template object is not allowed: \"" + object.Name() + "\"");
        return;
    }
    DisableForDestroy(object);
    CallOnDestroy(object);
    // Only the top is detached, so that a surviving parent no longer lists it; the objects below
    // stay linked to one another and are buried together.
    object.transform_->DetachFromParent();
    Bury(object);
    needsCollect_ = true;
}

void World::DisableForDestroy(GameObject& object) {
    // Set before the callbacks, so that WakeComponent and NotifyEnabled refuse to bring this
    // object's components back.
    object.state_ = ObjectState::Destroying;
    for (std::size_t c = 0; c < object.components_.size(); ++c) {
        if (Component* component = object.components_[c].get()) {
            NotifyDisabled(*component);
            RoutineScheduler::Instance().StopAll(*component);
        }
    }
    const auto& children = object.transform_->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        DisableForDestroy(children[i]->GameObject());
    }
}

void World::CallOnDestroy(GameObject& object) {
    for (std::size_t c = 0; c < object.components_.size(); ++c) {
        Component* component = object.components_[c].get();
        // A component still in Created never had its Awake, so it gets no OnDestroy. One that was
        // awake but never enabled does get it.
        if (component != nullptr && component->state_ != ComponentState::Created &&
            component->state_ != ComponentState::Destroyed) {
            LifecycleCall::Run(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    const auto& children = object.transform_->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        CallOnDestroy(children[i]->GameObject());
    }
}

void World::Bury(GameObject& object) {
    TraceObject("destroyed", object);
    for (const auto& component : object.components_) {
        if (component) {
            component->state_ = ComponentState::Destroyed;
            // Stops routines a second time, as OnDisable or OnDestroy may have started new ones.
            RoutineScheduler::Instance().StopAll(*component);
            component->Life()->alive = false;
        }
    }
    object.Life()->alive = false;
    for (Transform* child : object.transform_->Children()) {
        Bury(child->GameObject());
    }
    AC_ASSERT(object.worldIndex_ < objects_.size() && objects_[object.worldIndex_].get() == &object,
              "a scene object's slot holds it");
    // Moving the pointer out leaves a null slot instead of erasing it, so the indices of other
    // objects and of running loops stay right.
    buriedObjects_.push_back(std::move(objects_[object.worldIndex_]));
}

void World::DestroyNow(Component& component) {
    GameObject& object = *component.gameObject_;
    if (component.state_ == ComponentState::Destroyed || object.state_ == ObjectState::Destroying) {
        return;
    }
    if (&component == object.transform_) {
        throw Base::InvalidOperationException("A Transform cannot be destroyed without its object: \"" + object.Name() +
                                              "\"");
    }
    if (object.asset_) {
        Debug::LogError("Destroying a template's component is not allowed: \"" + object.Name() + "\"");
        return;
    }
    // Destroyed first, so that the component is not found from its own OnDisable and OnDestroy.
    const ComponentState before = std::exchange(component.state_, ComponentState::Destroyed);
    // Calls OnDisable directly, since NotifyDisabled would see the Destroyed state and do nothing.
    if (before == ComponentState::Enabled || before == ComponentState::Started) {
        LifecycleCall::Run(component, "OnDisable", [&] { component.OnDisable(); });
    }
    RoutineScheduler::Instance().StopAll(component);
    if (before != ComponentState::Created) {
        LifecycleCall::Run(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    component.Life()->alive = false;
    // Searched only after the callbacks, which may have added components and moved the list's
    // storage.
    const auto slot = std::find_if(object.components_.begin(), object.components_.end(),
                                   [&](const auto& held) { return held.get() == &component; });
    AC_ASSERT(slot != object.components_.end(), "a component is held by its object");
    buriedComponents_.push_back(std::move(*slot));
    object.hasRemovedComponents_ = true;
    needsCollect_ = true;
}

// Visits objects in creation order and reads each state on arrival, so a component disabled
// earlier in the same pass is skipped, and a new one is left out until RunStart has started it.
template <class Moment>
void World::ForEachStarted(Moment moment) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object == nullptr) {
            continue;
        }
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
            Component* component = object->components_[c].get();
            if (component != nullptr && component->state_ == ComponentState::Started) {
                moment(*component);
            }
        }
    }
}

void World::RunFixedUpdate() {
    ForEachStarted(
        [](Component& component) { LifecycleCall::Run(component, "FixedUpdate", [&] { component.FixedUpdate(); }); });
}

void World::RunStart() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object == nullptr) {
            continue;
        }
        for (std::size_t c = 0; c < object->components_.size(); ++c) {
            Component* component = object->components_[c].get();
            if (component != nullptr && component->state_ == ComponentState::Enabled) {
                // Set before Start, so that a component disabling itself there becomes Disabled
                // rather than Awake and does not get Start again.
                component->state_ = ComponentState::Started;
                LifecycleCall::Run(*component, "Start", [&] { component->Start(); });
            }
        }
    }
}

void World::RunUpdate() {
    ForEachStarted([](Component& component) { LifecycleCall::Run(component, "Update", [&] { component.Update(); }); });
}

void World::RunLateUpdate() {
    ForEachStarted(
        [](Component& component) { LifecycleCall::Run(component, "LateUpdate", [&] { component.LateUpdate(); }); });
}

void World::DestroyScene(bool includeSurvivors) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        // Only roots are tested, as DestroyNow takes their children along; a child's own survivor
        // mark has no effect here.
        if (object != nullptr && object->transform_->Parent() == nullptr &&
            (includeSurvivors || !object->survivesSceneLoad_)) {
            DestroyNow(*object);
        }
    }
    if (includeSurvivors) {
        // Timed destroys are dropped only when everything goes. Otherwise survivors keep theirs,
        // and entries for dead objects are removed by RunDueDestroys.
        pendingDestroys_.clear();
        batchStarts_.clear();
    }
}

// Slots shift here, so no creation batch may be open, as batchStarts_ holds slot numbers. With
// slots A, null, C, the list becomes A, C and C's index goes from 2 to 1.
void World::Collect() {
    if (!needsCollect_) {
        return;
    }
    needsCollect_ = false;
    buriedComponents_.clear();
    buriedObjects_.clear();
    std::erase_if(objects_, [](const auto& object) { return object == nullptr; });
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        object.worldIndex_ = i;
        // The flag spares a scan of the component list of objects that lost none.
        if (object.hasRemovedComponents_) {
            object.hasRemovedComponents_ = false;
            std::erase_if(object.components_, [](const auto& component) { return component == nullptr; });
        }
    }
}

void World::ValidateObject(const GameObject& object, std::size_t index) const {
    AC_VERIFY(object.worldIndex_ == index, "an object knows its slot");
    AC_VERIFY(object.state_ == ObjectState::Live && !object.asset_ && object.IsAlive(),
              "a listed object is a live scene object");
    AC_VERIFY(!object.components_.empty() && object.components_[0].get() == object.transform_,
              "an object's first component is its Transform");
    const Transform* parent = object.transform_->Parent();
    // The same formula as in ApplyActivity, so a cached value that missed an update shows up here.
    AC_VERIFY(object.activeInHierarchy_ ==
                  (object.activeSelf_ && (parent == nullptr || parent->GameObject().activeInHierarchy_)),
              "an object is active in the hierarchy when it and its parent are");
    if (parent != nullptr) {
        const auto& siblings = parent->Children();
        AC_VERIFY(std::find(siblings.begin(), siblings.end(), object.transform_) != siblings.end(),
                  "a parent lists its child");
        AC_VERIFY(parent->GameObject().state_ == ObjectState::Live && parent->GameObject().IsAlive(),
                  "a parent is a live object");
    }
    for (const Transform* child : object.transform_->Children()) {
        AC_VERIFY(child->Parent() == object.transform_, "a child names its parent");
    }
    for (const auto& held : object.components_) {
        AC_VERIFY(held != nullptr, "no destroyed component is left between frames");
        const Component& component = *held;
        AC_VERIFY(component.gameObject_ == &object && component.IsAlive(), "a component is alive on its object");
        const ComponentState state = component.state_;
        AC_VERIFY(state != ComponentState::Destroyed, "a listed component is not destroyed");
        const bool enabled = state == ComponentState::Enabled || state == ComponentState::Started;
        // Checked in one direction only: an active object's Transform has its flag but is never in
        // an enabled state.
        AC_VERIFY(!enabled || (component.enabled_ && object.activeInHierarchy_),
                  "an enabled component is enabled on an active object");
        AC_VERIFY(!object.activeInHierarchy_ || state != ComponentState::Created,
                  "a component of an active object is awake");
    }
}

void World::Validate() const {
    AC_VERIFY(batchStarts_.empty(), "no creation batch is open between frames");
    AC_VERIFY(!needsCollect_ && buriedObjects_.empty() && buriedComponents_.empty(),
              "what was destroyed is freed between frames");
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        AC_VERIFY(objects_[i] != nullptr, "no empty slot is left between frames");
        ValidateObject(*objects_[i], i);
    }
}

}  // namespace Engine
