#pragma once
// The touch-gesture service: once per frame, in the input phase, it reports every finger touching
// the screen to each subscribed handler, with its movement since the last frame scaled to be
// independent of the screen's resolution. Without touches, the held left mouse button stands in
// for one finger. A subscription belongs to a component and ends by itself when that component
// is destroyed, so no call ever reaches a dead object.
#include <cstdint>
#include <functional>

#include "engine/input/GestureFinger.h"

namespace Engine {

class Component;
class InputState;

class GestureService {
public:
    GestureService() = delete;

    using Handler = std::function<void(const GestureFinger&)>;
    using SubscriptionId = std::uint64_t;

    static constexpr float ReferenceHeight = 1920.0f;

    static SubscriptionId OnFingerUpdate(Component& owner, Handler handler);
    // Ends one subscription, or every subscription of an owner; unknown ones are ignored.
    static void Unsubscribe(SubscriptionId id);
    static void Unsubscribe(const Component& owner);
    static std::size_t SubscriptionCount();

    // Called by the input service after the frame's events are applied.
    static void Dispatch(const InputState& state);
    static void Clear();
};

}  // namespace Engine
