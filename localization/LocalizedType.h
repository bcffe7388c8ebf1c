#pragma once
// Which table of a language a localized text comes from.

namespace Vesk::Helper {

enum class LocalizedType { UI = 0, Tutorial = 1 };

}  // namespace Vesk::Helper
