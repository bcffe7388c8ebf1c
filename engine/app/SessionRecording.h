#pragma once
// A recorded session: an input timeline whose events carry their frame numbers, plus a header
// with what else decides the run, so that a replay runs it again frame for frame:
//
//   {"recording": {"version": 1, "seed": 0, "fps": 60, "build_list": "<content hash>",
//                  "scene": "Main" (or null), "screen": [1080, 1920], "frames": 600,
//                  "arguments": ["--autoplay"], "prefs": {"HCLevel": 2},
//                  "deltas": [0.016666668, ...]},            every frame's time, window sessions only
//    "units": "pixels",
//    "events": [{"frame": 12, "t": 0.2, "type": "press", "x": 100, "y": 200}, ...]}
//
// "arguments" are the program's own options of the run, "prefs" the values the program's keys
// held at its start.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/PlatformEvent.h"

namespace Engine {

struct SessionRecording {
    static constexpr int Version = 1;
    // The most time one recorded frame may take, and the most program arguments.
    static constexpr double MaxDelta = 3600.0;
    static constexpr std::size_t MaxArguments = 64;

    std::uint32_t seed = 0;
    double fps = 60.0;
    std::string buildListHash;
    std::optional<std::string> scene;
    int screenWidth = 0;
    int screenHeight = 0;
    std::int64_t frames = 0;
    std::vector<std::string> arguments;
    // Key -> value (integer, float or text) of the preferences at the start.
    nlohmann::json prefs = nlohmann::json::object();
    // Every frame's unscaled time; empty when each frame took 1 / fps.
    std::vector<float> deltas;
    // Timeline events with "frame".
    nlohmann::json events = nlohmann::json::array();

    // Appends the event as a timeline event of that frame and time; events of other kinds, and
    // keys without a name, are left out.
    void AddEvent(std::int64_t frame, double time, const PlatformEvent& event);

    nlohmann::json ToJson() const;
    // Throws Base::FormatException naming origin for a bad header (the events are the
    // timeline's to check).
    static SessionRecording FromJson(const nlohmann::json& document, std::string_view origin);

    // Throws Base::InvalidOperationException naming the file when it cannot be written whole.
    void Write(const std::filesystem::path& file) const;
    // Throws Base::FormatException naming the file.
    static SessionRecording Read(const std::filesystem::path& file);
};

}  // namespace Engine
