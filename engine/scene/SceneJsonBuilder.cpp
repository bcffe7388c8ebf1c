#include "engine/scene/SceneJsonBuilder.h"

#include <utility>

#include "engine/scene/SceneJsonParser.h"

namespace Engine {
namespace {

constexpr std::size_t kArrayRoom = 4;

}  // namespace

void SceneJsonBuilder::Restart(std::size_t outerDepth) {
    outerDepth_ = outerDepth;
    value_ = nullptr;
    open_.clear();
    error_.clear();
    complete_ = false;
}

bool SceneJsonBuilder::key(Json::string_t& name) {
    if (open_.back()->contains(name)) {
        error_ = "the key \"" + name + "\" appears twice in one object";
        return false;
    }
    key_ = std::move(name);
    return true;
}

bool SceneJsonBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    error_ = std::string("not valid JSON: ") + error.what();
    return false;
}

// The slot the next value goes into: the value itself, an array's new element or an object's key.
SceneJsonBuilder::Json& SceneJsonBuilder::Place(Json&& value) {
    if (open_.empty()) {
        value_ = std::move(value);
        return value_;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
        container.push_back(std::move(value));
        return container.back();
    }
    return container[key_] = std::move(value);
}

bool SceneJsonBuilder::Add(Json&& value) {
    Place(std::move(value));
    complete_ = open_.empty();
    return true;
}

bool SceneJsonBuilder::Open(Json&& container) {
    if (outerDepth_ + open_.size() >= SceneJsonParser::MaxDepth) {
        error_ = "values nest more than " + std::to_string(SceneJsonParser::MaxDepth) +
                 " deep (arrays and objects inside each other)";
        return false;
    }
    // A container's slot stays put while it is open: its parent gets no other value meanwhile.
    Json& placed = Place(std::move(container));
    if (placed.is_array()) {
        // Room for a vector or a colour at once.
        placed.get_ref<Json::array_t&>().reserve(kArrayRoom);
    }
    open_.push_back(&placed);
    return true;
}

bool SceneJsonBuilder::Close() {
    open_.pop_back();
    complete_ = open_.empty();
    return true;
}

}  // namespace Engine
