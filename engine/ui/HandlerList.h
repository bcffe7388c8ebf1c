#pragma once
// An ordered list of handlers without arguments: designer-bound ones (a target component and the
// name of one of its registered methods, see HandlerMethods) first, then listeners added by code.
// A clone copies the designer-bound handlers, remapped like any reference, not the listeners.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldJson.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Ref.h"

namespace Engine {

struct BoundHandler {
    Ref<Component> target;
    std::string method;
};

template <>
struct FieldTraits<BoundHandler> {
    static void Copy(const BoundHandler& from, BoundHandler& to) { to = from; }
    static void Remap(BoundHandler& handler, const ReferenceRemap& remap) {
        FieldTraits<Ref<Component>>::Remap(handler.target, remap);
    }
};

class HandlerList {
public:
    using ListenerId = std::uint64_t;

    void AddBound(Ref<Component> target, std::string method);
    const std::vector<BoundHandler>& Bound() const { return bound_; }
    ListenerId AddListener(std::function<void()> listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Runs every handler in order. A bound handler whose target is destroyed or whose method is
    // not registered is skipped with a warning in the log; an exception from a handler is logged
    // and the rest still run. Listeners added or removed while it runs take effect next time.
    void Invoke() const;

private:
    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };

    std::vector<BoundHandler> bound_;
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;

    friend struct FieldTraits<HandlerList>;
    friend struct FieldJson<HandlerList>;
};

template <>
struct FieldTraits<HandlerList> {
    static void Copy(const HandlerList& from, HandlerList& to) { to.bound_ = from.bound_; }
    static void Remap(HandlerList& list, const ReferenceRemap& remap) {
        FieldTraits<std::vector<BoundHandler>>::Remap(list.bound_, remap);
    }
};

// In a file: [{"target": {"ref": id, "component": "Type"}, "method": "Name"}, ...]; the method
// must be registered for the target's type. Without "component" the first component of the
// object that has the method is taken.
template <>
struct FieldJson<HandlerList> {
    static constexpr bool Supported = true;
    static void Read(const nlohmann::json& value, HandlerList& field, FieldReadContext& context);
};

}  // namespace Engine
