/*
 * Steps a state machine whose states and transitions are matched by name. Awake picks the starting
 * state, Update adds frame time to the state's clock, and changes of state go through Enter, which
 * restarts that clock. Transitions are looked at only inside SetBool, so a value stored earlier
 * does not fire one when a state is entered later.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace Engine {

void Animator::Describe(FieldTable& table) {
    table.Add("states", &Animator::states)
        .Add("defaultState", &Animator::defaultState)
        .Add("transitionFrom", &Animator::transitionFrom)
        .Add("transitionTo", &Animator::transitionTo)
        .Add("transitionParameter", &Animator::transitionParameter)
        .Add("transitionWhen", &Animator::transitionWhen);
}

void Animator::Awake() {
    // An unknown default name falls back to the first state; with no states at all current_ stays
    // empty.
    if (!defaultState.empty() && HasState(defaultState)) {
        Enter(defaultState);
    } else if (!states.empty()) {
        Enter(states.front());
    }
}

void Animator::Update() { stateTime_ += Time::DeltaTime(); }

bool Animator::HasState(std::string_view state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    stateTime_ = 0.0f;
}

void Animator::Play(std::string_view state) {
    if (!HasState(state)) {
        Debug::LogWarning("Animator on " + Name() + " has no state \"" + std::string(state) + "\".");
        return;
    }
    Enter(std::string(state));
}

void Animator::SetBool(std::string_view parameter, bool value) {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [parameter](const auto& entry) { return entry.first == parameter; });
    if (found == parameters_.end()) {
        parameters_.emplace_back(std::string(parameter), value);
    } else {
        found->second = value;
    }
    // Lists of unequal length are cut to the shortest: sizes 3, 3, 3 and 2 use two transitions.
    const std::size_t count =
        std::min({transitionFrom.size(), transitionTo.size(), transitionParameter.size(), transitionWhen.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const bool fromHere = transitionFrom[i] == "*" || transitionFrom[i] == current_;
        // With "*" to "Dead" on "dead" = 1, SetBool("dead", true) in "Run" enters "Dead"; a second
        // call finds it current and does not restart its clock. A target that is no known state is
        // passed over and the search goes on.
        if (fromHere && transitionParameter[i] == parameter && (transitionWhen[i] != 0) == value &&
            transitionTo[i] != current_ && HasState(transitionTo[i])) {
            Enter(transitionTo[i]);
            return;
        }
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [parameter](const auto& entry) { return entry.first == parameter; });
    return found != parameters_.end() && found->second;
}

}  // namespace Engine
