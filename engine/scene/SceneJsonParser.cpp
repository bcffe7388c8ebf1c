#include "engine/scene/SceneJsonParser.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Builds the document from the parser's events with an explicit stack of open containers.
class DocumentBuilder {
public:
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
    bool key(Json::string_t& name) {
        if (open_.back()->contains(name)) {
            error_ = "the key \"" + name + "\" appears twice in one object";
            return false;
        }
        key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_ = std::string("not valid JSON: ") + error.what();
        return false;
    }

    Json& Document() { return document_; }
    const std::string& Error() const { return error_; }

private:
    // The slot the next value goes into: the document, an array's new element or an object's key.
    Json& Place(Json&& value) {
        if (open_.empty()) {
            document_ = std::move(value);
            return document_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return container.back();
        }
        return container[key_] = std::move(value);
    }
    bool Add(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        if (open_.size() >= SceneJsonParser::MaxDepth) {
            error_ = "values nest more than " + std::to_string(SceneJsonParser::MaxDepth) +
                     " deep (arrays and objects inside each other)";
            return false;
        }
        // A container's slot stays put while it is open: its parent gets no other value meanwhile.
        open_.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json document_;
    std::vector<Json*> open_;
    std::string key_;
    std::string error_;
};

}  // namespace

nlohmann::json SceneJsonParser::Parse(std::string_view text) {
    DocumentBuilder builder;
    if (!Json::sax_parse(text, &builder) || !builder.Error().empty()) {
        throw std::runtime_error(builder.Error().empty() ? "not valid JSON" : builder.Error());
    }
    return std::move(builder.Document());
}

}  // namespace Engine
