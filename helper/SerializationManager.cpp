#include "helper/SerializationManager.h"

#include <fmt/format.h>

#include "helper/idle/SerializableTypes.h"
#include "helper/serialization/JsonSerializationException.h"

namespace Vesk::Helper {

void SerializationManager::Init() {
    static const bool registered = (Idle::RegisterSerializableTypes(), true);
    static_cast<void>(registered);
}

Json SerializationManager::Parse(std::string_view json) {
    try {
        return Json::parse(json);
    } catch (const Json::parse_error& error) {
        throw JsonSerializationException(
            fmt::format("The saved text is not valid JSON at byte {}: {}", error.byte, error.what()));
    }
}

}  // namespace Vesk::Helper
