#pragma once
// Shared by the engine core tests: a fixture that gives every test a clean world checked after
// every frame (validate mode), and a
// component that records its lifecycle moments into one event list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine::Testing {

// Events of the running test, in order ("label:Moment").
std::vector<std::string>& Events();
void Record(const std::string& label, const std::string& what);
// The events that start with prefix, in order.
std::vector<std::string> EventsOf(const std::string& prefix);

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

class Recorder : public Component {
public:
    // The label the next Recorder takes (set before AddComponent, so Awake already has it).
    static inline std::string nextLabel = "recorder";
    std::string label = nextLabel;

protected:
    void Awake() override { Record(label, "Awake"); }
    void OnEnable() override { Record(label, "OnEnable"); }
    void OnDisable() override { Record(label, "OnDisable"); }
    void Start() override { Record(label, "Start"); }
    void Update() override { Record(label, "Update"); }
    void LateUpdate() override { Record(label, "LateUpdate"); }
    void FixedUpdate() override { Record(label, "FixedUpdate"); }
    void OnDestroy() override { Record(label, "OnDestroy"); }
};

// A labelled object carrying a Recorder.
Recorder& MakeRecorder(const std::string& label);
Recorder& AddRecorder(GameObject& object, const std::string& label);

}  // namespace Engine::Testing
