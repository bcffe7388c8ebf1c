/*
 * Holds the one event list that recorders write to and tests read, and the fixture that clears it
 * and resets the runtime around each test.
 */
#include "CoreTestSupport.h"

#include "tests/support/TestEngine.h"

namespace Engine::Testing {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

void Record(const std::string& label, const std::string& what) { Events().push_back(label + ":" + what); }

std::vector<std::string> EventsOf(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& event : Events()) {
        // Pass the colon with the label: "t" alone would also match events of "target".
        if (event.starts_with(prefix)) {
            found.push_back(event);
        }
    }
    return found;
}

void CoreTest::SetUp() {
    Runtime::Reset();
    Runtime::SetValidate(true);
    // Cleared after the reset, so whatever the old world records while it is torn down is dropped.
    Events().clear();
}

void CoreTest::TearDown() {
    Runtime::SetValidate(false);
    Engine::Testing::RestartEngine();
    Events().clear();
}

Recorder& AddRecorder(GameObject& object, const std::string& label) {
    Recorder::nextLabel = label;
    return object.AddComponent<Recorder>();
}

Recorder& MakeRecorder(const std::string& label) { return AddRecorder(GameObject::Create(label), label); }

}  // namespace Engine::Testing
