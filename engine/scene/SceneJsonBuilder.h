#pragma once
// Builds one JSON value from nlohmann-json's parse events with an explicit stack of open
// containers, refusing a key written twice in one object and containers nested deeper than
// SceneJsonParser::MaxDepth counting those the value sits in. Fed a whole file's events it makes the
// document; fed the events of one value inside a file (outerDepth open around it), that value.
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

class SceneJsonBuilder {
public:
    using Json = nlohmann::json;

    explicit SceneJsonBuilder(std::size_t outerDepth = 0) : outerDepth_(outerDepth) {}

    // Empty again for the next value, outerDepth containers around it.
    void Restart(std::size_t outerDepth);

    // The parser's events; false stops the parse, Error() saying why.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name);
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error);

    // Whether the value is whole: a scalar, or a container closed again.
    bool Complete() const { return complete_; }
    Json& Value() { return value_; }
    const std::string& Error() const { return error_; }

private:
    Json& Place(Json&& value);
    bool Add(Json&& value);
    bool Open(Json&& container);
    bool Close();

    std::size_t outerDepth_;
    Json value_;
    std::vector<Json*> open_;
    std::string key_;
    std::string error_;
    bool complete_ = false;
};

}  // namespace Engine
