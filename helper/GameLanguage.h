#pragma once
// The languages the game speaks; shared by the saved data and the localization tables.

namespace Vesk::Helper {

// The supported languages, in the order of the stored "LANGUAGE" index.
enum class GameLanguage { EN = 0, TR = 1 };

}  // namespace Vesk::Helper
