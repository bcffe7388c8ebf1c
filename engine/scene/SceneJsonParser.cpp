/*
 * Feeds the parser's events to a SceneJsonBuilder and returns the document it built, or throws
 * with the builder's reason for stopping.
 */
#include "engine/scene/SceneJsonParser.h"

#include <utility>

#include "engine/scene/SceneJsonBuilder.h"

namespace Engine {

nlohmann::json SceneJsonParser::Parse(std::string_view text) {
    SceneJsonBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder) || !builder.Error().empty()) {
        throw std::runtime_error(builder.Error().empty() ? "not valid JSON" : builder.Error());
    }
    return std::move(builder.Value());
}

}  // namespace Engine
