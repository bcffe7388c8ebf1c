#pragma once
// Writes one event of the game to the engine trace (with game time); its fields are made only
// while the trace is open.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"

inline void TraceGameEvent(std::string_view event) {
    if (Engine::Trace::IsOpen()) {
        Engine::Trace::Write(event);
    }
}

// makeFields() returns the event's fields as a JSON object.
template <class MakeFields>
void TraceGameEvent(std::string_view event, MakeFields makeFields) {
    if (Engine::Trace::IsOpen()) {
        Engine::Trace::Write(event, makeFields());
    }
}
