#pragma once
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);

}  // namespace Engine
