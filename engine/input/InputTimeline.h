#pragma once
// Scripted input for headless runs: a JSON timeline of pointer, finger and key events at game
// times, handed to the input phase of the first frame whose game time reaches each of them.
//
//   {"units": "pixels",                  default units of positions: "pixels" or "screen" (0..1)
//    "events": [
//      {"t": 0.5, "type": "press", "x": 540, "y": 960},        primary pointer (mouse button 0)
//      {"t": 0.6, "type": "move", "x": 560, "y": 960},
//      {"t": 0.7, "type": "release"},                          at the last position
//      {"t": 1.0, "type": "press", "finger": 1, "x": 0.5, "y": 0.5, "units": "screen"},
//      {"t": 1.5, "type": "release", "finger": 1},
//      {"t": 2.0, "type": "tap", "x": 100, "y": 200, "duration": 0.1},
//      {"t": 3.0, "type": "drag", "from": [100, 200], "to": [300, 200], "duration": 0.5, "steps": 10},
//      {"t": 4.0, "type": "key", "key": "A"},                   down and up; also "key_down", "key_up"
//    ]}
//
// "finger" (an integer) makes press, move, release, tap and drag finger events; "button" (0..2)
// picks a mouse button. Events keep their file order when their times are equal.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

class InputTimeline final : public InputSource {
public:
    // Throw Base::FormatException naming the file (or origin) and the event for a bad timeline.
    explicit InputTimeline(const std::filesystem::path& path);
    InputTimeline(const nlohmann::json& document, std::string_view origin);

    void Poll(std::vector<PlatformEvent>& events) override;
    // Every event has been handed over.
    bool Finished() const { return next_ >= entries_.size(); }
    std::size_t EventCount() const { return entries_.size(); }

private:
    struct Entry {
        double time;
        PlatformEvent event;
        // The position is in 0..1 of the screen, converted when the event is handed over.
        bool screenUnits;
    };

    void Parse(const nlohmann::json& document, std::string_view origin);

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

}  // namespace Engine
