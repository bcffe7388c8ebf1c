#pragma once
// The trace of one run (--trace): opened on a file, or on the program's standard output for "-",
// and closed with a check that every line reached it, so that a trace that could not be written
// (a full disk, /dev/full) fails the run instead of passing for a whole one.
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace Engine {

class TraceOutput {
public:
    // No file: no trace. Throws Base::InvalidOperationException when the file cannot be opened.
    TraceOutput(const std::optional<std::string>& file, std::ostream& standardOutput);
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;
    // Closes the trace without the check (a run that failed already).
    ~TraceOutput();

    // Throws Base::InvalidOperationException naming the file when not all of it was written.
    void Close();
    // Stops writing lines until Resume (work that is no part of the run, such as checking files).
    void Pause();
    void Resume();

private:
    std::string name_;
    std::unique_ptr<std::ofstream> file_;
    std::ostream* stream_ = nullptr;
};

}  // namespace Engine
