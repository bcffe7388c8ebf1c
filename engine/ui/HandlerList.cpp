/*
 * Stores and runs two kinds of argument-free handlers. Bound ones hold a component reference and a
 * method name, resolved through HandlerMethods at each Invoke; listeners are plain callables
 * identified by number. Reading from JSON replaces the bound handlers and checks their method
 * names early, so a misspelt name fails on load rather than at the first click.
 */
#include "engine/ui/HandlerList.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HandlerMethods.h"

namespace Engine {

void HandlerList::AddBound(Ref<Component> target, std::string method) {
    bound_.push_back({std::move(target), std::move(method)});
}

HandlerList::ListenerId HandlerList::AddListener(std::function<void()> listener) {
    // Ids count up and are not reused, so removing with an old id cannot hit a newer listener; an
    // unknown id removes nothing.
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void HandlerList::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void HandlerList::RemoveAllListeners() { listeners_.clear(); }

void HandlerList::Invoke() const {
    // Both lists are copied because a handler may add or remove entries, which would invalidate
    // the iterators of a loop over the members. Work on the copies also means a listener removed
    // by an earlier handler still runs this time.
    const std::vector<BoundHandler> bound = bound_;
    const std::vector<Listener> listeners = listeners_;
    for (const BoundHandler& handler : bound) {
        // Resolved just before the call, not when copying, so a target destroyed by an earlier
        // handler in the same run is noticed.
        Component* target = handler.target.Get();
        HandlerMethods::Invoker invoker = target != nullptr ? HandlerMethods::Find(*target, handler.method) : nullptr;
        if (invoker == nullptr) {
            Debug::LogWarning(target == nullptr
                                  ? "A click handler's target is missing (" + handler.method + ")."
                                  : "No handler method named " + handler.method + " on " + target->Name() + ".");
            continue;
        }
        try {
            invoker(*target);
        } catch (const std::exception& exception) {
            Debug::LogException(exception, handler.method);
        }
    }
    for (const Listener& listener : listeners) {
        try {
            listener.call();
        } catch (const std::exception& exception) {
            Debug::LogException(exception, "click listener");
        }
    }
}

void FieldJson<HandlerList>::Read(const nlohmann::json& value, HandlerList& field, FieldReadContext& context) {
    if (!value.is_array()) {
        FieldJsonDetail::ThrowExpected("an array of {\"target\", \"method\"} handlers", value);
    }
    // Entries collect in a local list, so an error in a later one leaves the field's existing
    // handlers untouched.
    std::vector<BoundHandler> bound;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& entry = value[i];
        // For an entry that is no object, end() stands for "not found", so the single check below
        // rejects wrong types and missing keys alike.
        const auto target = entry.is_object() ? entry.find("target") : entry.end();
        const auto method = entry.is_object() ? entry.find("method") : entry.end();
        if (target == entry.end() || method == entry.end() || !method->is_string()) {
            throw FieldValueError("[" + std::to_string(i) + "]: a handler needs a \"target\" and a \"method\" name");
        }
        const auto& name = method->get_ref<const std::string&>();
        Component* component = nullptr;
        // An explicit component type is resolved with a filter that accepts every component;
        // whether it has the method is checked further down, which gives a more precise error.
        if (target->is_object() && target->contains("component")) {
            component = context.ReadComponent(
                *target, [](const Component&) { return true; }, "Component");
        } else if (GameObject* object = context.ReadObject(*target)) {
            // Without a type: the first component of the object that has the method.
            for (Component* candidate : object->Components()) {
                if (HandlerMethods::Find(*candidate, name) != nullptr) {
                    component = candidate;
                    break;
                }
            }
            if (component == nullptr) {
                throw FieldValueError("[" + std::to_string(i) + "]: no component of " + object->Name() +
                                      " has a handler method named " + FieldJsonDetail::Quoted(name));
            }
        }
        // A null component passes this check and is bound without a target; Invoke then logs a
        // warning and skips it.
        if (component != nullptr && HandlerMethods::Find(*component, name) == nullptr) {
            throw FieldValueError("[" + std::to_string(i) + "]: " + component->Type().Name() +
                                  " has no handler method named " + FieldJsonDetail::Quoted(name));
        }
        bound.push_back({component, name});
    }
    field.bound_ = std::move(bound);
}

}  // namespace Engine
