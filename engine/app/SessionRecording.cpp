/*
 * Turns a session into one JSON document and back. AddEvent builds the event entries while the
 * session runs, ToJson puts the header around them and Write stores the text; Read takes the way
 * back through FromJson. FromJson checks each header field before converting it, so that a bad
 * value is reported as a FormatException with the file's name and not as an error of the JSON
 * library. The events pass through unchecked.
 */
#include "engine/app/SessionRecording.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "base/Exceptions.h"
#include "engine/core/PrefsStore.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/KeyCode.h"

namespace Engine {
namespace {

using Kind = PlatformEvent::Kind;
using nlohmann::json;

// Mouse and finger kinds share a type name; the "finger" field that AddEvent writes tells them
// apart. Null marks a kind that is not recorded.
const char* TypeOf(Kind kind) {
    switch (kind) {
        case Kind::MouseDown:
        case Kind::FingerDown: return "press";
        case Kind::MouseUp:
        case Kind::FingerUp: return "release";
        case Kind::MouseMove:
        case Kind::FingerMove: return "move";
        case Kind::KeyDown: return "key_down";
        case Kind::KeyUp: return "key_up";
        default: return nullptr;
    }
}

bool IsFinger(Kind kind) { return kind == Kind::FingerDown || kind == Kind::FingerUp || kind == Kind::FingerMove; }

// Reads the header's fields; knows the file for messages.
class HeaderReader {
public:
    // Keeps a reference and a view, so the header and the origin text must outlive the reader.
    HeaderReader(const json& header, std::string_view origin) : header_(header), origin_(origin) {}

    // Never returns, so callers may use the value right after their check without an else branch.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw Base::FormatException(std::string(origin_) + ": recording: " + problem);
    }

    const json& Required(const char* key) const {
        const auto found = header_.find(key);
        if (found == header_.end()) Fail(std::string("has no \"") + key + "\"");
        return *found;
    }

    template <class Integer>
    Integer WholeNumber(const char* key, Integer least, Integer most) const {
        const json& value = Required(key);
        // The JSON library stores signed and unsigned integers apart, so each is compared in its
        // own 64-bit type, before any narrowing. For "seed", 4294967296 is above the most of
        // 4294967295 and fails, and -1 fails the signed comparison with 0; a cast to 32 bits first
        // would have turned them into 0 and 4294967295.
        if (!value.is_number_integer() ||
            (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(most)) ||
            (!value.is_number_unsigned() &&
             (value.get<std::int64_t>() < std::int64_t(least) || value.get<std::int64_t>() > std::int64_t(most)))) {
            Fail(std::string("\"") + key + "\" is a whole number of " + std::to_string(least) + " to " +
                 std::to_string(most));
        }
        return value.get<Integer>();
    }

    double Number(const char* key, double least, double most) const {
        const json& value = Required(key);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!value.is_number() || !(value.get<double>() >= least && value.get<double>() <= most)) {
            Fail(std::string("\"") + key + "\" is a number of " + json(least).dump() + " to " + json(most).dump());
        }
        return value.get<double>();
    }

private:
    const json& header_;
    std::string_view origin_;
};

}  // namespace

void SessionRecording::AddEvent(std::int64_t frame, double time, const PlatformEvent& event) {
    const char* type = TypeOf(event.kind);
    if (type == nullptr) return;
    json entry{{"frame", frame}, {"t", time}, {"type", type}};
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
        const std::string_view name = KeyName(event.key);
        // The name is all that identifies a key in the file, so a key without one is dropped
        // before anything is appended.
        if (name.empty()) return;
        entry["key"] = name;
    } else {
        // Widening a float directly would show its rounding in the text: 0.1f would become
        // 0.10000000149011612.
        entry["x"] = ShortestDouble(event.position.x);
        entry["y"] = ShortestDouble(event.position.y);
        // A finger number is written even when it is 0, a mouse button only when it is not, so a
        // mouse entry without "button" means button 0.
        if (IsFinger(event.kind)) {
            entry["finger"] = event.finger;
        } else if (event.button != 0) {
            entry["button"] = event.button;
        }
    }
    events.push_back(std::move(entry));
}

json SessionRecording::ToJson() const {
    // The library makes an object of a list of pairs that each start with a text, and an array of
    // the two plain numbers under "screen".
    json header{{"version", Version},
                {"seed", seed},
                {"fps", fps},
                {"build_list", buildListHash},
                {"scene", scene ? json(*scene) : json(nullptr)},
                {"screen", {screenWidth, screenHeight}},
                {"frames", frames},
                {"arguments", arguments},
                {"prefs", prefs}};
    // Left out when empty. FromJson then leaves the list empty too, which stands for frames of 1 /
    // fps each.
    if (!deltas.empty()) {
        json times = json::array();
        for (const float delta : deltas) times.push_back(ShortestDouble(delta));
        header["deltas"] = std::move(times);
    }
    // "units" and "events" sit beside the header, not in it, where an input timeline has them.
    return {{"recording", std::move(header)}, {"units", "pixels"}, {"events", events}};
}

// Checks the fields one after another and throws at the first bad one, so a caller gets a fully
// filled recording or none.
SessionRecording SessionRecording::FromJson(const json& document, std::string_view origin) {
    if (!document.is_object() || !document.contains("recording") || !document["recording"].is_object()) {
        throw Base::FormatException(std::string(origin) + ": not a recording (no \"recording\" header)");
    }
    const json& header = document["recording"];
    const HeaderReader reader(header, origin);
    // Comes before the other fields, so that a file of another version is reported as such and not
    // for a field it lacks or holds differently.
    if (reader.WholeNumber<int>("version", 1, 1000) != Version) {
        reader.Fail("version " + header["version"].dump() + " is not " + std::to_string(Version));
    }
    SessionRecording recording;
    recording.seed = reader.WholeNumber<std::uint32_t>("seed", 0, std::numeric_limits<std::uint32_t>::max());
    recording.fps = reader.Number("fps", 1.0, 1000.0);
    const json& hash = reader.Required("build_list");
    if (!hash.is_string()) reader.Fail("\"build_list\" is a text");
    recording.buildListHash = hash.get<std::string>();
    const json& scene = reader.Required("scene");
    // An empty text is refused, since null is the way to say that there is no scene; null leaves
    // the optional empty.
    if (!scene.is_null() && !(scene.is_string() && !scene.get_ref<const std::string&>().empty())) {
        reader.Fail("\"scene\" is a scene name or null");
    }
    if (scene.is_string()) recording.scene = scene.get<std::string>();
    const json& screen = reader.Required("screen");
    // The integer test comes first because get throws the library's own error on a text. An
    // unsigned value too large for 64 signed bits turns negative in get and fails the lower bound.
    const auto pixels = [](const json& side) {
        return side.is_number_integer() && side.get<std::int64_t>() >= 1 &&
               side.get<std::int64_t>() <= static_cast<std::int64_t>(InputTimeline::MaxPixels);
    };
    // The size is tested before the two sides are indexed; the order of these conditions matters.
    if (!screen.is_array() || screen.size() != 2 || !pixels(screen[0]) || !pixels(screen[1])) {
        reader.Fail("\"screen\" is [width, height] in pixels of 1 to 16384");
    }
    recording.screenWidth = screen[0].get<int>();
    recording.screenHeight = screen[1].get<int>();
    recording.frames = reader.WholeNumber<std::int64_t>("frames", 0, InputTimeline::MaxFrame);
    const json& arguments = reader.Required("arguments");
    if (!arguments.is_array() || arguments.size() > MaxArguments ||
        !std::all_of(arguments.begin(), arguments.end(), [](const json& a) { return a.is_string(); })) {
        reader.Fail("\"arguments\" is a list of at most " + std::to_string(MaxArguments) + " texts");
    }
    recording.arguments = arguments.get<std::vector<std::string>>();
    const json& prefs = reader.Required("prefs");
    // Accepts only what SessionReplay::MakePrefs can convert without loss of range: 3000000000 is
    // above the int limit of 2147483647 and is refused, as 1e39 is for a float. Booleans, null,
    // lists and objects fall through to the last test and fail.
    const auto storable = [](const json& value) {
        if (value.is_number_integer()) {
            return value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                              : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                    value.get<std::int64_t>() <= std::numeric_limits<int>::max();
        }
        if (value.is_number_float()) return std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
        return value.is_string();
    };
    // Iterating a JSON object yields its values, so the check sees the values and not the keys.
    if (!prefs.is_object() || !std::all_of(prefs.begin(), prefs.end(), storable)) {
        reader.Fail("\"prefs\" maps keys to integers, floats or texts that a preference holds");
    }
    recording.prefs = prefs;
    // Optional, but when present it needs one entry per frame: with "frames" 600, a list of 599 is
    // refused.
    if (const auto deltas = header.find("deltas"); deltas != header.end()) {
        if (!deltas->is_array() || static_cast<std::int64_t>(deltas->size()) != recording.frames) {
            reader.Fail("\"deltas\" lists the time of every one of the " + std::to_string(recording.frames) +
                        " frames");
        }
        recording.deltas.reserve(deltas->size());
        for (const json& delta : *deltas) {
            if (!delta.is_number() || !(delta.get<double>() >= 0.0 && delta.get<double>() <= MaxDelta)) {
                reader.Fail("\"deltas\" holds numbers of 0 to " + json(MaxDelta).dump() + " seconds");
            }
            recording.deltas.push_back(delta.get<float>());
        }
    }
    // Copied as they are, for the timeline to check; a document without events gives an empty
    // list.
    recording.events = document.contains("events") ? document["events"] : json::array();
    return recording;
}

void SessionRecording::Write(const std::filesystem::path& file) const {
    // One line without indentation. Bytes that are not valid UTF-8, in an argument for example,
    // are replaced, where the library's default would throw and lose the whole recording.
    const std::string text = ToJson().dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk may show only here; the test has to come after
    // it. A failed open is caught there too, as the stream stays in its failed state.
    out.close();
    if (!out) {
        throw Base::InvalidOperationException(file.string() + ": the recording cannot be written");
    }
}

SessionRecording SessionRecording::Read(const std::filesystem::path& file) {
    return FromJson(InputTimeline::ReadJsonFile(file, "recording"), file.string());
}

}  // namespace Engine
