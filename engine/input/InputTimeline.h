#pragma once
// Scripted input: a JSON timeline of pointer, finger and key events at game times (or at frame
// numbers), handed to the input phase of the first frame that reaches each of them.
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
// picks a mouse button. Events keep their file order when their times are equal. "frame" (a whole
// number) hands an event to that frame's input phase whatever the game time (recordings use it);
// a timeline gives it on every event or on none. Other top-level keys are ignored, so a recording
// (SessionRecording) is a timeline too.
//
// Limits, each refused with an error naming the file and the event: the file is a regular file of
// at most MaxFileBytes; times and durations lie in 0..MaxSeconds; a drag has at most MaxDragSteps
// steps; at most MaxFingers fingers are down at once; taps and drags expand to at most MaxEvents
// events; pixel positions lie in 0..MaxPixels and screen units in 0..1. Pixel positions beyond
// the actual screen are moved to its edge when handed over, as a touch screen would report them.
// One frame takes at most MaxFingers finger presses; a further one waits for the next frame.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

namespace Engine {

class InputTimeline final : public InputSource {
public:
    static constexpr std::uintmax_t MaxFileBytes = 64u << 20;
    static constexpr double MaxSeconds = 1e6;
    static constexpr double MaxDragSteps = 10000;
    static constexpr std::size_t MaxFingers = 10;
    static constexpr std::size_t MaxEvents = 1'000'000;
    static constexpr double MaxPixels = 16384;
    static constexpr std::int64_t MaxFrame = std::int64_t{1} << 40;

    // Throw Base::FormatException naming the file (or origin) and the event for a bad timeline.
    explicit InputTimeline(const std::filesystem::path& path);
    InputTimeline(const nlohmann::json& document, std::string_view origin);

    // The whole file as JSON, refusing anything but a regular file of at most MaxFileBytes.
    // Throws Base::FormatException naming the file.
    static nlohmann::json ReadJsonFile(const std::filesystem::path& path, std::string_view what);

    void Poll(std::vector<PlatformEvent>& events) override;
    // Every event has been handed over.
    bool Finished() const { return next_ >= entries_.size(); }
    std::size_t EventCount() const { return entries_.size(); }

private:
    struct Entry {
        double time;
        // The frame it is due in, or -1 when the game time decides.
        std::int64_t frame;
        PlatformEvent event;
        // The position is in 0..1 of the screen, converted when the event is handed over.
        bool screenUnits;
        // The event of the file it came from.
        std::size_t source;
    };

    void Parse(const nlohmann::json& document, std::string_view origin);
    void CheckFingers(std::string_view origin) const;

    std::vector<Entry> entries_;
    std::size_t next_ = 0;
};

}  // namespace Engine
