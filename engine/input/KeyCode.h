#pragma once
// The keys game code asks about: the keys the platform reports.
#include <optional>
#include <string_view>

#include "engine/platform/PlatformEvent.h"

namespace Engine {

using KeyCode = PlatformKey;

// The key's name as scripts write it ("A", "7", "Space", "Escape", "Left", "F11"); empty for Other.
std::string_view KeyName(KeyCode key);
// The key of a name, exact and case-sensitive; none for unknown names.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace Engine
