#include "helper/SerializationManager.h"

#include <fmt/format.h>

#include "helper/idle/SerializableTypes.h"
#include "helper/serialization/JsonSerializationException.h"

namespace Vesk::Helper {
namespace {

// The parser quotes the token it stopped at, which may be the whole text.
std::string Shortened(const char* message) { return JsonDetail::Shortened(message, 200); }

}  // namespace

void SerializationManager::Init() {
    static const bool registered = (Idle::RegisterSerializableTypes(), true);
    static_cast<void>(registered);
}

Json SerializationManager::Parse(std::string_view json) {
    try {
        return Json::parse(json);
    } catch (const Json::parse_error& error) {
        throw JsonSerializationException(
            fmt::format("The saved text is not valid JSON at byte {}: {}", error.byte, Shortened(error.what())));
    } catch (const Json::exception& error) {
        // A number too large for a double (1e400) is the parser's only other complaint.
        throw JsonSerializationException(fmt::format("The saved text is not valid JSON: {}", Shortened(error.what())));
    }
}

}  // namespace Vesk::Helper
