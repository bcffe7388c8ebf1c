#include "engine/input/InputTimeline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

using Kind = PlatformEvent::Kind;
using nlohmann::json;

// Reads one event object; knows its place in the file for messages.
class EventReader {
public:
    EventReader(const json& object, std::string_view origin, std::size_t index, bool defaultScreenUnits)
        : object_(object), origin_(origin), index_(index), screenUnits_(defaultScreenUnits) {
        if (!object_.is_object()) {
            Fail("is not an object");
        }
        if (const json* units = Find("units")) {
            screenUnits_ = ParseUnits(*units, [&](const std::string& problem) { Fail(problem); });
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw Base::FormatException(std::string(origin_) + ": event " + std::to_string(index_) + ": " + problem);
    }

    const json* Find(const char* key) const {
        const auto found = object_.find(key);
        return found != object_.end() ? &*found : nullptr;
    }

    double Number(const char* key, std::optional<double> fallback = std::nullopt) const {
        const json* value = Find(key);
        if (value == nullptr) {
            if (fallback) {
                return *fallback;
            }
            Fail(std::string("has no \"") + key + "\"");
        }
        if (!value->is_number() || !std::isfinite(value->get<double>())) {
            Fail(std::string("\"") + key + "\" is not a finite number");
        }
        return value->get<double>();
    }

    std::string Text(const char* key) const {
        const json* value = Find(key);
        if (value == nullptr || !value->is_string()) {
            Fail(std::string("needs the text \"") + key + "\"");
        }
        return value->get<std::string>();
    }

    std::optional<std::int64_t> Finger() const {
        const json* value = Find("finger");
        if (value == nullptr) {
            return std::nullopt;
        }
        if (!value->is_number_integer()) {
            Fail("\"finger\" is not an integer");
        }
        return value->get<std::int64_t>();
    }

    int Button() const {
        const double button = Number("button", 0.0);
        if (button != 0.0 && button != 1.0 && button != 2.0) {
            Fail("\"button\" is 0, 1 or 2");
        }
        return static_cast<int>(button);
    }

    // x and y, or a two-number array under key.
    std::optional<Vector2> Position(const char* key = nullptr) const {
        if (key != nullptr) {
            const json* pair = Find(key);
            if (pair == nullptr) {
                return std::nullopt;
            }
            if (!pair->is_array() || pair->size() != 2 || !(*pair)[0].is_number() || !(*pair)[1].is_number()) {
                Fail(std::string("\"") + key + "\" is not [x, y]");
            }
            return Vector2((*pair)[0].get<float>(), (*pair)[1].get<float>());
        }
        if (Find("x") == nullptr && Find("y") == nullptr) {
            return std::nullopt;
        }
        return Vector2(static_cast<float>(Number("x")), static_cast<float>(Number("y")));
    }

    Vector2 RequiredPosition(const char* key = nullptr) const {
        const std::optional<Vector2> position = Position(key);
        if (!position) {
            Fail(key != nullptr ? std::string("has no \"") + key + "\"" : std::string("has no \"x\" and \"y\""));
        }
        return *position;
    }

    bool ScreenUnits() const { return screenUnits_; }

    template <class OnError>
    static bool ParseUnits(const json& units, OnError onError) {
        if (units == "screen") {
            return true;
        }
        if (units != "pixels") {
            onError("\"units\" is \"pixels\" or \"screen\"");
        }
        return false;
    }

private:
    const json& object_;
    std::string_view origin_;
    std::size_t index_;
    bool screenUnits_;
};

PlatformEvent PointerEvent(Kind mouseKind, Kind fingerKind, std::optional<std::int64_t> finger, int button,
                           Vector2 position) {
    PlatformEvent event;
    event.kind = finger ? fingerKind : mouseKind;
    event.finger = finger.value_or(0);
    event.button = button;
    event.position = position;
    return event;
}

PlatformEvent KeyEvent(Kind kind, KeyCode key) {
    PlatformEvent event;
    event.kind = kind;
    event.key = key;
    return event;
}

}  // namespace

InputTimeline::InputTimeline(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw Base::FormatException(path.string() + ": the input timeline cannot be read");
    }
    json document;
    try {
        document = json::parse(file);
    } catch (const json::parse_error& error) {
        throw Base::FormatException(path.string() + ": not valid JSON: " + error.what());
    }
    Parse(document, path.string());
}

InputTimeline::InputTimeline(const json& document, std::string_view origin) { Parse(document, origin); }

void InputTimeline::Parse(const json& document, std::string_view origin) {
    auto fail = [&](const std::string& problem) { throw Base::FormatException(std::string(origin) + ": " + problem); };
    if (!document.is_object() || !document.contains("events") || !document["events"].is_array()) {
        fail("an input timeline is an object with an \"events\" array");
    }
    bool screenUnits = false;
    if (document.contains("units")) {
        screenUnits = EventReader::ParseUnits(document["units"], fail);
    }

    // Where the mouse (key -1) and each finger were last placed, for releases without a position.
    struct Placement {
        Vector2 position;
        bool screenUnits = false;
    };
    std::map<std::int64_t, Placement> lastPlacements;
    const json& events = document["events"];
    for (std::size_t index = 0; index < events.size(); ++index) {
        const EventReader reader(events[index], origin, index, screenUnits);
        const double time = reader.Number("t");
        if (time < 0.0) {
            reader.Fail("\"t\" is negative");
        }
        const std::string type = reader.Text("type");
        const std::optional<std::int64_t> finger = reader.Finger();
        const int button = reader.Button();
        const std::int64_t pointerKey = finger.value_or(-1);
        auto addIn = [&](bool units, double at, const PlatformEvent& event) {
            entries_.push_back({at, event, units});
            lastPlacements[pointerKey] = {event.position, units};
        };
        auto add = [&](double at, const PlatformEvent& event) { addIn(reader.ScreenUnits(), at, event); };

        if (type == "press" || type == "move" || type == "tap") {
            const Vector2 position = reader.RequiredPosition();
            if (type == "move") {
                add(time, PointerEvent(Kind::MouseMove, Kind::FingerMove, finger, button, position));
                continue;
            }
            add(time, PointerEvent(Kind::MouseDown, Kind::FingerDown, finger, button, position));
            if (type == "tap") {
                const double duration = reader.Number("duration", 0.0);
                if (duration < 0.0) {
                    reader.Fail("\"duration\" is negative");
                }
                add(time + duration, PointerEvent(Kind::MouseUp, Kind::FingerUp, finger, button, position));
            }
        } else if (type == "release") {
            if (const std::optional<Vector2> position = reader.Position()) {
                add(time, PointerEvent(Kind::MouseUp, Kind::FingerUp, finger, button, *position));
            } else {
                const Placement last = lastPlacements[pointerKey];
                addIn(last.screenUnits, time,
                      PointerEvent(Kind::MouseUp, Kind::FingerUp, finger, button, last.position));
            }
        } else if (type == "drag") {
            const Vector2 from = reader.RequiredPosition("from");
            const Vector2 to = reader.RequiredPosition("to");
            const double duration = reader.Number("duration");
            const double steps = reader.Number("steps", 10.0);
            if (duration < 0.0) {
                reader.Fail("\"duration\" is negative");
            }
            if (steps < 1.0 || steps != std::floor(steps)) {
                reader.Fail("\"steps\" is a whole number of at least 1");
            }
            add(time, PointerEvent(Kind::MouseDown, Kind::FingerDown, finger, button, from));
            const int count = static_cast<int>(steps);
            for (int step = 1; step <= count; ++step) {
                const float fraction = static_cast<float>(step) / static_cast<float>(count);
                add(time + duration * fraction,
                    PointerEvent(Kind::MouseMove, Kind::FingerMove, finger, button, Vector2::Lerp(from, to, fraction)));
            }
            add(time + duration, PointerEvent(Kind::MouseUp, Kind::FingerUp, finger, button, to));
        } else if (type == "key" || type == "key_down" || type == "key_up") {
            const std::string name = reader.Text("key");
            const std::optional<KeyCode> key = KeyFromName(name);
            if (!key) {
                reader.Fail("unknown key \"" + name + "\"");
            }
            if (type != "key_up") {
                entries_.push_back({time, KeyEvent(Kind::KeyDown, *key), false});
            }
            if (type != "key_down") {
                entries_.push_back({time, KeyEvent(Kind::KeyUp, *key), false});
            }
        } else {
            reader.Fail("unknown type \"" + type + "\"");
        }
    }
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
}

void InputTimeline::Poll(std::vector<PlatformEvent>& events) {
    // A little slack, so that an event at 0.1 s is not missed by a clock summing 1/60 s steps.
    const double now = Time::GameTimeAsDouble() + 1e-6;
    for (; next_ < entries_.size() && entries_[next_].time <= now; ++next_) {
        PlatformEvent event = entries_[next_].event;
        if (entries_[next_].screenUnits) {
            event.position = Vector2::Scale(
                event.position, Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
        }
        events.push_back(event);
    }
}

}  // namespace Engine
