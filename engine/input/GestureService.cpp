/*
 * Keeps one process-wide list of handlers and calls them with the fingers gathered from an
 * InputState. Unsubscribing only marks an entry as ended; Dispatch skips marked entries and those
 * whose owner is gone, and erases both after its walk. The list can thus change from inside a
 * handler without upsetting the walk.
 */
#include "engine/input/GestureService.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/input/InputState.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

struct Subscription {
    GestureService::SubscriptionId id;
    Ref<Component> owner;
    GestureService::Handler handler;
    bool ended = false;
};

struct Subscriptions {
    // A deque: handlers may subscribe while the list is walked, without moving the others.
    std::deque<Subscription> list;
    // Refilled by each Dispatch; kept here so its storage is reused from frame to frame.
    std::vector<GestureFinger> fingers;
    GestureService::SubscriptionId nextId = 1;
};

Subscriptions& State() {
    static Subscriptions state;
    return state;
}

void CollectFingers(const InputState& input, std::vector<GestureFinger>& fingers) {
    fingers.clear();
    // On a screen 960 pixels high the scale is 1920 / 960 = 2, so a movement of 10 pixels is
    // reported as 20.
    const float scale = GestureService::ReferenceHeight / static_cast<float>(Screen::Height());
    for (const Touch& touch : input.Touches()) {
        if (touch.phase != TouchPhase::Ended) {
            fingers.push_back({touch.fingerId, touch.position, touch.deltaPosition, touch.deltaPosition * scale,
                               touch.phase == TouchPhase::Began});
        }
    }
    // The first finger also holds button 0, so without the test for an empty touch list it would
    // be reported twice. A finger lifted this frame is still listed and keeps the mouse out too.
    if (input.Touches().empty() && input.Button(0)) {
        const Vector2 delta = input.PointerDelta();
        fingers.push_back({-1, input.PointerPosition(), delta, delta * scale, input.ButtonDown(0)});
    }
}

}  // namespace

GestureService::SubscriptionId GestureService::OnFingerUpdate(Component& owner, Handler handler) {
    Subscriptions& state = State();
    // Ids start at 1 and are not reused, even after Clear, so an old id can't end a newer
    // subscription.
    const SubscriptionId id = state.nextId++;
    state.list.push_back({id, Ref<Component>(owner), std::move(handler)});
    return id;
}

void GestureService::Unsubscribe(SubscriptionId id) {
    for (Subscription& subscription : State().list) {
        if (subscription.id == id) {
            subscription.ended = true;
        }
    }
}

void GestureService::Unsubscribe(const Component& owner) {
    for (Subscription& subscription : State().list) {
        if (subscription.owner == &owner) {
            subscription.ended = true;
        }
    }
}

std::size_t GestureService::SubscriptionCount() {
    const auto& list = State().list;
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const Subscription& subscription) {
        return !subscription.ended && subscription.owner;
    }));
}

void GestureService::Dispatch(const InputState& state) {
    Subscriptions& subscriptions = State();
    CollectFingers(state, subscriptions.fingers);
    // Subscriptions made by a handler start with the next frame.
    const std::size_t count = subscriptions.list.size();
    // Fingers are the outer loop: all handlers see the first finger before one sees the second.
    for (const GestureFinger& finger : subscriptions.fingers) {
        for (std::size_t i = 0; i < count; ++i) {
            Subscription& subscription = subscriptions.list[i];
            // Tested for each call, since a handler called earlier in this walk may have ended
            // this subscription or destroyed its owner.
            if (subscription.ended || !subscription.owner) {
                continue;
            }
            try {
                subscription.handler(finger);
            } catch (const std::exception& exception) {
                // The handler may have destroyed its own owner before throwing, so the name is
                // read only if the owner still exists.
                Debug::LogException(exception, subscription.owner ? subscription.owner->Name() : std::string());
            }
        }
    }
    std::erase_if(subscriptions.list,
                  [](const Subscription& subscription) { return subscription.ended || !subscription.owner; });
}

void GestureService::Clear() { State().list.clear(); }

}  // namespace Engine
