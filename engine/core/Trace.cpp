/*
 * Writes run events as lines of JSON to one output at a time: a caller's stream, stdout or a file
 * opened here. The stream pointer decides whether tracing is on and is what Write uses; ownedFile
 * is filled only for a file, so Close flushes whatever is open but destroys only what belongs to
 * the trace. Opening a new output closes the previous one first.
 */
#include "engine/core/Trace.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Output {
    std::ostream* stream = nullptr;
    std::unique_ptr<std::ofstream> ownedFile;
    std::string line;  // reused between writes
};

Output& State() {
    static Output output;
    return output;
}

// The indent of -1 keeps the value on one line, and line breaks inside strings are escaped, so one
// event stays one line. The replace handler keeps bad UTF-8 from throwing.
void AppendJson(std::string& line, const nlohmann::json& value) {
    line += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Trace::Open(std::ostream& out) {
    Close();
    State().stream = &out;
}

void Trace::OpenFile(const std::filesystem::path& path) {
    Close();
    if (path == "-") {
        State().stream = &std::cout;
        return;
    }
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    // The previous output is already closed here, so a failed open leaves tracing off.
    if (!*file) {
        throw Base::InvalidOperationException("Cannot open the trace file " + path.string() + ".");
    }
    Output& output = State();
    output.ownedFile = std::move(file);
    output.stream = output.ownedFile.get();
}

void Trace::Close() {
    Output& output = State();
    if (output.stream != nullptr) {
        output.stream->flush();
    }
    // Cleared before the file is destroyed, so the pointer does not outlive its target.
    output.stream = nullptr;
    output.ownedFile.reset();
}

bool Trace::IsOpen() { return State().stream != nullptr; }

void Trace::Write(std::string_view event, const nlohmann::json& fields) {
    Output& output = State();
    if (output.stream == nullptr) {
        return;
    }
    // Checked only while a trace is open; with none, fields of the wrong kind go unnoticed.
    if (!fields.is_null() && !fields.is_object()) {
        throw Base::ArgumentException("Trace fields must be a JSON object.", "fields");
    }
    std::string& line = output.line;
    line.clear();
    // Doubled braces are fmt's escape for one. At 1.5 s in frame 90 this gives
    // {"t":1.5000,"frame":90,"event": and the quoted name follows.
    fmt::format_to(std::back_inserter(line), "{{\"t\":{:.4f},\"frame\":{},\"event\":", Time::GameTimeAsDouble(),
                   Time::FrameCount());
    AppendJson(line, nlohmann::json(std::string(event)));
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) {
            line += ',';
            AppendJson(line, nlohmann::json(key));
            line += ':';
            AppendJson(line, value);
        }
    }
    line += "}\n";
    output.stream->write(line.data(), static_cast<std::streamsize>(line.size()));
    output.stream->flush();
}

}  // namespace Engine
