#pragma once
// A small animation state machine: named states, boolean parameters, and transitions that move
// from one state (or from any, written "*") to another when a parameter takes a value. Playing a
// state enters it at once; setting a parameter takes the first matching transition out of the
// current state. The machine starts in the default state (the first state when none is named).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Animator final : public Component {
public:
    static void Describe(FieldTable& table);

    // Designer-set: the states, and the transitions as parallel lists (from, to, parameter, and
    // the value that triggers: nonzero = true).
    std::vector<std::string> states;
    std::string defaultState;
    std::vector<std::string> transitionFrom;
    std::vector<std::string> transitionTo;
    std::vector<std::string> transitionParameter;
    std::vector<int> transitionWhen;

    // Enters the state of that name; an unknown name logs a warning and changes nothing.
    void Play(std::string_view state);
    // Sets the parameter (made on first use) and follows a transition it triggers.
    void SetBool(std::string_view parameter, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view parameter) const;

    const std::string& CurrentState() const { return current_; }
    bool IsInState(std::string_view state) const { return current_ == state; }
    // Seconds of game time since the current state was entered.
    float StateTime() const { return stateTime_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasState(std::string_view state) const;
    void Enter(const std::string& state);

    std::string current_;
    float stateTime_ = 0.0f;
    std::vector<std::pair<std::string, bool>> parameters_;
};

}  // namespace Engine
