#pragma once
// The JSON-lines trace of a run: one object per line,
//     {"t":<game time>,"frame":<frame>,"event":"<name>",<fields>...}
// with t in seconds to four decimals, flushed line by line. Events written by the engine:
//     "scene_load"   {name, index}
//     "created"      {name}        "activated"   {name}
//     "deactivated"  {name}        "destroyed"   {name}
//     "log"          {level, message}              level: "info" | "warning" | "error"
//     "sound_play"   {clip}        "sound_stop"  {clip}
//     "pref_set"     {key, value}  "pref_delete" {key}
//     "pref_delete_all" {}         "pref_save"   {}
// Fields follow in key order. Text that is not valid UTF-8 is written with U+FFFD in place of
// the bad bytes. While closed nothing is written; callers build their fields only when IsOpen().
#include <filesystem>
#include <ostream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Trace {
public:
    Trace() = delete;

    // Writes to a stream the caller keeps alive until Close().
    static void Open(std::ostream& out);
    // Writes to a file (truncated), or to stdout for "-". Throws Base::InvalidOperationException
    // when the file cannot be opened.
    static void OpenFile(const std::filesystem::path& path);
    static void Close();
    static bool IsOpen();

    // fields: a JSON object (or null for none); anything else throws Base::ArgumentException.
    static void Write(std::string_view event, const nlohmann::json& fields = {});
};

}  // namespace Engine
