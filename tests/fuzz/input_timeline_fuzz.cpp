// The input timeline reader on arbitrary bytes: it either reads the timeline or throws
// Base::FormatException, within the documented limits, and hands its first events over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Exceptions.h"
#include "engine/input/InputTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return 0;
    }
    try {
        Engine::InputTimeline timeline(document, "fuzz.json");
        if (timeline.EventCount() > Engine::InputTimeline::MaxEvents) {
            std::abort();
        }
        std::vector<Engine::PlatformEvent> events;
        timeline.Poll(events);
    } catch (const Base::FormatException&) {
    }
    return 0;
}
