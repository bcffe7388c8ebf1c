/*
 * Tests the event type, which calls its listeners in the order they were added. Add returns a
 * token for removing one listener, and a listener can also be tied to a component, so that it goes
 * when the component is destroyed or when all listeners of that component are removed. Further
 * tests cover changes made while a raise is running and listeners that throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Event.h"
#include "engine/core/LogCapture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using EventTest = CoreTest;

struct Listener : Component {
    std::vector<int> heard;
    void Hear(int value) { heard.push_back(value); }
};

TEST_F(EventTest, RaisesListenersInOrderWithTheirArguments) {
    Event<int, const std::string&> event;
    event.Invoke(1, "nobody listens");  // no listeners: nothing happens

    std::vector<std::string> calls;
    event.Add([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    const auto second = event.Add([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    // Calling the event like a function raises it just as Invoke does.
    event(2, "x");
    EXPECT_TRUE(event.Remove(second));
    EXPECT_FALSE(event.Remove(second)) << "a token removes once";
    event(3, "y");
    EXPECT_THAT(calls, ElementsAre("a2x", "b2x", "a3y"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    Event<>::Token late = 0;
    Event<>::Token second = 0;
    event.Add([&] {
        calls.push_back("first");
        // Zero stands for "not added yet", so the change happens in the first raise only. This
        // relies on Add returning a token other than 0.
        if (late == 0) {
            late = event.Add([&] { calls.push_back("late"); });
            event.Remove(second);
        }
    });
    second = event.Add([&] { calls.push_back("second"); });
    event();
    event();
    // In the first raise "second" still runs although it was just removed, and "late" has to wait;
    // the next raise shows both changes.
    EXPECT_THAT(calls, ElementsAre("first", "second", "first", "late"));
}

TEST_F(EventTest, ListenersOfDestroyedComponentsAreNeverCalled) {
    Event<int> event;
    GameObject& object = GameObject::Create("ear");
    Listener& listener = object.AddComponent<Listener>();
    int plain = 0;
    event.Add(listener, &Listener::Hear);
    // A lambda tied to a component is dropped with it, just like a member function, so its
    // captured reference is not used after the component is gone.
    event.Add(listener, [&listener](int v) { listener.Hear(v * 10); });
    event.Add([&](int v) { plain += v; });
    event(1);
    EXPECT_THAT(listener.heard, ElementsAre(1, 10));

    Object::DestroyImmediate(object);
    // Both tied listeners are gone from the count before any further raise; only the untied one is
    // left.
    EXPECT_EQ(event.Count(), 1u);
    event(2);  // would touch the freed listener (caught under AddressSanitizer)
    EXPECT_EQ(plain, 3);
}

TEST_F(EventTest, RemoveAllDropsOnlyTheListenersOfThatObject) {
    Event<int> event;
    Listener& a = GameObject::Create("a").AddComponent<Listener>();
    Listener& b = GameObject::Create("b").AddComponent<Listener>();
    event.Add(a, &Listener::Hear);
    event.Add(b, &Listener::Hear);
    // The same listener is added again on the other side of b, so RemoveAll has to drop both
    // entries and keep the one between them.
    event.Add(a, &Listener::Hear);
    event.RemoveAll(a);
    event(7);
    EXPECT_TRUE(a.heard.empty());
    EXPECT_THAT(b.heard, ElementsAre(7));
}

TEST_F(EventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Event<> event;
    int after = 0;
    // The throwing listener comes first, so the count of 1 below proves that the raise went on
    // past it.
    event.Add([] { throw std::runtime_error("listener broke"); });
    event.Add([&] { ++after; });
    LogCapture log;
    event();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listener broke"));
}

}  // namespace
}  // namespace Engine::Testing
