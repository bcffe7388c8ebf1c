#pragma once
// Thrown while a file's value is read into a field: what is wrong, and where inside the value
// (e.g. "[2].time"), so that the loader can name the field and the spot.
#include <stdexcept>
#include <string>

namespace Engine {

class FieldValueError : public std::runtime_error {
public:
    explicit FieldValueError(const std::string& detail, std::string path = {})
        : std::runtime_error(detail), path_(std::move(path)) {}

    // Where in the field's value, e.g. "[2]"; empty for the value itself.
    const std::string& Path() const { return path_; }
    // The same error one level further out (element index or key in front of the path).
    FieldValueError Within(const std::string& step) const { return FieldValueError(what(), step + path_); }

private:
    std::string path_;
};

}  // namespace Engine
