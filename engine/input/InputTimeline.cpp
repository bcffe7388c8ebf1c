/*
 * Expands a JSON script of presses, drags, taps and keys into single platform events and plays
 * them back by game time or frame number. Both constructors end in Parse, which reads each object
 * through an EventReader, fills entries_, sorts it and has CheckFingers walk the result. Problems
 * it finds throw Base::FormatException during construction, before playback starts. Poll then
 * moves next_ forward through the sorted entries, so a timeline plays once.
 */
#include "engine/input/InputTimeline.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>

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
    // The document's units are the default, and an event's own "units" replaces them. This is
    // settled here because the range check in Coordinate depends on it.
    EventReader(const json& object, std::string_view origin, std::size_t index, bool defaultScreenUnits)
        : object_(object), origin_(origin), index_(index), screenUnits_(defaultScreenUnits) {
        if (!object_.is_object()) {
            Fail("is not an object");
        }
        if (const json* units = Find("units")) {
            screenUnits_ = ParseUnits(*units, [&](const std::string& problem) { Fail(problem); });
        }
    }

    // The index counts from 0, so the third event is reported as "event 2". Since this doesn't
    // return, callers use a value after their check without another test.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw Base::FormatException(std::string(origin_) + ": event " + std::to_string(index_) + ": " + problem);
    }

    // A key that is present with the value null is not missing: it gives a pointer to a null
    // value, which the type checks then refuse.
    const json* Find(const char* key) const {
        const auto found = object_.find(key);
        return found != object_.end() ? &*found : nullptr;
    }

    // The fallback applies only to a missing key. A value of the wrong type fails even where a
    // fallback exists, so "duration": "1" is an error, not 0.
    double Number(const char* key, std::optional<double> fallback = std::nullopt) const {
        const json* value = Find(key);
        if (value == nullptr) {
            if (fallback) {
                return *fallback;
            }
            Fail(std::string("has no \"") + key + "\"");
        }
        // The type is tested before the value is read, because get on a text would throw a JSON
        // exception without the event's place. A document built in code can hold NaN, hence the
        // finite test.
        if (!value->is_number() || !std::isfinite(value->get<double>())) {
            Fail(std::string("\"") + key + "\" is not a finite number");
        }
        return value->get<double>();
    }

    // A number of 0..MaxSeconds under key.
    double Seconds(const char* key, std::optional<double> fallback = std::nullopt) const {
        const double value = Number(key, fallback);
        if (value < 0.0) {
            Fail(std::string("\"") + key + "\" is negative");
        }
        if (value > InputTimeline::MaxSeconds) {
            Fail(std::string("\"") + key + "\" is more than " + Limit(InputTimeline::MaxSeconds) + " seconds");
        }
        return value;
    }

    // The frame number, or -1 without one.
    std::int64_t Frame() const {
        const json* value = Find("frame");
        if (value == nullptr) {
            return -1;
        }
        // A value written as 3.0 is refused, as JSON keeps it as a floating-point number. Negative
        // frames are refused too, which leaves -1 free to mean that no frame was given.
        if (!value->is_number_integer() || value->get<std::int64_t>() < 0 ||
            value->get<std::int64_t>() > InputTimeline::MaxFrame) {
            Fail("\"frame\" is a whole number of 0 to " + std::to_string(InputTimeline::MaxFrame));
        }
        return value->get<std::int64_t>();
    }

    std::string Text(const char* key) const {
        const json* value = Find(key);
        if (value == nullptr || !value->is_string()) {
            Fail(std::string("needs the text \"") + key + "\"");
        }
        return value->get<std::string>();
    }

    // No value means the event belongs to the mouse; PointerEvent picks the event kind by this.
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
        // Compared as doubles before the cast, so 1.0 passes as button 1 while 1.5 fails instead
        // of being cut to 1.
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
            return Vector2(Coordinate(key, (*pair)[0].get<double>()), Coordinate(key, (*pair)[1].get<double>()));
        }
        // One of the two is enough to go on: an event with only "x" reaches Number("y"), which
        // fails and names the missing part.
        if (Find("x") == nullptr && Find("y") == nullptr) {
            return std::nullopt;
        }
        return Vector2(Coordinate("x", Number("x")), Coordinate("y", Number("y")));
    }

    Vector2 RequiredPosition(const char* key = nullptr) const {
        const std::optional<Vector2> position = Position(key);
        if (!position) {
            Fail(key != nullptr ? std::string("has no \"") + key + "\"" : std::string("has no \"x\" and \"y\""));
        }
        return *position;
    }

    bool ScreenUnits() const { return screenUnits_; }

    static std::string Limit(double value) {
        // std::to_string writes six decimals: 1.0 becomes "1.000000", then "1.", then "1". The
        // point stops the trimming, so the zeros of 100 survive.
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    // onError has to throw; if it returned, an unknown unit would count as pixels. Being static,
    // this also serves Parse for the document's units before a reader exists.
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
    // A position on the screen: 0..1 in screen units, 0..MaxPixels in pixels.
    float Coordinate(const char* key, double value) const {
        // Both ends are allowed: in screen units 1.0 passes and 1.01 fails. NaN compares false
        // with both limits, so it needs the test of its own.
        const double most = screenUnits_ ? 1.0 : InputTimeline::MaxPixels;
        if (!std::isfinite(value) || value < 0.0 || value > most) {
            Fail(std::string("\"") + key + "\" lies outside the screen (0 to " + Limit(most) +
                 (screenUnits_ ? " in screen units)" : " pixels)"));
        }
        return static_cast<float>(value);
    }

    // The reader holds only references to the object and the origin text, so both must outlive it;
    // Parse makes a new one for each event.
    const json& object_;
    std::string_view origin_;
    std::size_t index_;
    bool screenUnits_;
};

// With a finger the event is a touch and InputState ignores the button; without one it is a mouse
// event and the finger number 0 is not used.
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

nlohmann::json InputTimeline::ReadJsonFile(const std::filesystem::path& path, std::string_view what) {
    const std::string name = path.string();
    std::error_code error;
    // The error_code forms keep filesystem exceptions away from the caller. The kind of file is
    // checked before opening, so a folder gets its own message.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        throw Base::FormatException(name + ": the " + std::string(what) + " cannot be read (no such file)");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw Base::FormatException(name + ": the " + std::string(what) + " is not a regular file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The limit is tested before the buffer below is allocated. The shift turns bytes into MiB:
    // 1048576 >> 20 is 1.
    if (error || size > MaxFileBytes) {
        throw Base::FormatException(name + ": the " + std::string(what) + " is larger than " +
                                    std::to_string(MaxFileBytes >> 20) + " MiB");
    }
    // Binary mode keeps the number of bytes read equal to the file size; translated line ends
    // would make the read fall short and fail. An empty file passes here and is refused by the
    // parser.
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw Base::FormatException(name + ": the " + std::string(what) + " cannot be read");
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& parseError) {
        throw Base::FormatException(name + ": not valid JSON: " + parseError.what());
    }
}

InputTimeline::InputTimeline(const std::filesystem::path& path) {
    Parse(ReadJsonFile(path, "input timeline"), path.string());
}

InputTimeline::InputTimeline(const json& document, std::string_view origin) { Parse(document, origin); }

void InputTimeline::Parse(const json& document, std::string_view origin) {
    auto fail = [&](const std::string& problem) { throw Base::FormatException(std::string(origin) + ": " + problem); };
    // The order matters: reading a missing key from a const JSON object with [] is undefined, so
    // contains must come first.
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
        // The units are kept with the position, so a release reuses the pair as it was placed even
        // when its own event names other units.
        bool screenUnits = false;
    };
    // Filled in the order of the file, not of time: a release without a position takes the last
    // placement written above it.
    std::map<std::int64_t, Placement> lastPlacements;
    const json& events = document["events"];
    std::optional<bool> framed;
    for (std::size_t index = 0; index < events.size(); ++index) {
        const EventReader reader(events[index], origin, index, screenUnits);
        const double time = reader.Seconds("t");
        const std::int64_t frame = reader.Frame();
        // Parse sorts by one measure only, so a mix of framed and unframed events has no order.
        // The first event decides for the rest.
        if (framed && *framed != (frame >= 0)) {
            reader.Fail("\"frame\" is given on every event or on none");
        }
        framed = frame >= 0;
        const std::string type = reader.Text("type");
        const std::optional<std::int64_t> finger = reader.Finger();
        const int button = reader.Button();
        const std::int64_t pointerKey = finger.value_or(-1);
        auto push = [&](bool units, double at, const PlatformEvent& event) {
            // Counts expanded events, not objects in the file: a drag with 10 steps takes 12
            // entries. The object's index is stored with each, so that CheckFingers can name it.
            if (entries_.size() >= MaxEvents) {
                reader.Fail("the timeline expands to more than " + std::to_string(MaxEvents) + " events");
            }
            entries_.push_back({at, frame, event, units, index});
        };
        // Pointer events go through here and keys straight to push, since a key has no position
        // and would overwrite the mouse's last placement.
        auto addIn = [&](bool units, double at, const PlatformEvent& event) {
            push(units, at, event);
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
                const double duration = reader.Seconds("duration", 0.0);
                // With no duration, down and up share one time and the stable sort keeps them in
                // this order. In a framed timeline both fall in the same frame whatever the
                // duration.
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
            const double duration = reader.Seconds("duration");
            const double steps = reader.Number("steps", 10.0);
            if (steps < 1.0 || steps > MaxDragSteps || steps != std::floor(steps)) {
                reader.Fail("\"steps\" is a whole number of 1 to " + EventReader::Limit(MaxDragSteps));
            }
            add(time, PointerEvent(Kind::MouseDown, Kind::FingerDown, finger, button, from));
            const int count = static_cast<int>(steps);
            // A drag at t = 2 lasting 1 s with 4 steps, from x = 0 to 100, moves to 25, 50, 75 and
            // 100 at 2.25, 2.5, 2.75 and 3. The release follows at 3 too, after the last move.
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
            // A plain "key" passes both tests, so it goes down and up at the same time. Readers
            // then see KeyDown and KeyUp in one frame and Key false.
            if (type != "key_up") {
                push(false, time, KeyEvent(Kind::KeyDown, *key));
            }
            if (type != "key_down") {
                push(false, time, KeyEvent(Kind::KeyUp, *key));
            }
        } else {
            reader.Fail("unknown type \"" + type + "\"");
        }
    }
    // The sort must be stable, as entries with equal keys rely on the order they were pushed in,
    // such as the down and up of a tap. With frames given, the times play no part. An empty list
    // leaves framed unset and takes the second branch.
    if (framed.value_or(false)) {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    } else {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.time < b.time; });
    }
    // Follows the order of playback, so it has to come after the sort.
    CheckFingers(origin);
}

void InputTimeline::CheckFingers(std::string_view origin) const {
    // The fingers down at each moment of the timeline, at most MaxFingers of them.
    std::vector<std::int64_t> down;
    // One more than the limit, because the list reaches that size just before the throw.
    down.reserve(MaxFingers + 1);
    for (const Entry& entry : entries_) {
        const auto found = std::find(down.begin(), down.end(), entry.event.finger);
        // A repeated down of the same finger isn't counted again, which matches InputState
        // treating it as a move. Mouse events carry finger number 0 but their kind keeps them out.
        if (entry.event.kind == Kind::FingerDown && found == down.end()) {
            down.push_back(entry.event.finger);
            if (down.size() > MaxFingers) {
                throw Base::FormatException(std::string(origin) + ": event " + std::to_string(entry.source) +
                                            ": more than " + std::to_string(MaxFingers) + " fingers are down at once");
            }
        } else if (entry.event.kind == Kind::FingerUp && found != down.end()) {
            down.erase(found);
        }
    }
}

void InputTimeline::Poll(std::vector<PlatformEvent>& events) {
    // A little slack, so that an event at 0.1 s is not missed by a clock summing 1/60 s steps.
    const double now = Time::GameTimeAsDouble() + 1e-6;
    const std::int64_t frame = Time::FrameCount();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    std::size_t fingersDown = 0;
    for (; next_ < entries_.size(); ++next_) {
        const Entry& entry = entries_[next_];
        // The entries are sorted, so the first one not yet due ends the loop. Overdue ones are
        // still handed over: an entry for frame 5 goes out at frame 7 if no Poll came between.
        if (entry.frame >= 0 ? entry.frame > frame : entry.time > now) {
            break;
        }
        // A frame takes at most MaxFingers touches; the next one waits for the next frame.
        if (entry.event.kind == Kind::FingerDown && ++fingersDown > MaxFingers) {
            break;
        }
        PlatformEvent event = entry.event;
        // Scaled at playback, so the current screen size counts: (0.5, 0.5) on a screen of 800 by
        // 600 becomes (400, 300).
        if (entry.screenUnits) {
            event.position = Vector2::Scale(event.position, Vector2(width, height));
        }
        // A pixel position written for a larger screen lands on the edge: x = 1000 on a width of
        // 800 becomes 800. Zero needs no such limit, since Coordinate refuses negative values.
        event.position = Vector2(std::min(event.position.x, width), std::min(event.position.y, height));
        events.push_back(event);
    }
}

}  // namespace Engine
