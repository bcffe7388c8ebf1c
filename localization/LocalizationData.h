#pragma once
// The two tables of one language, read from the text resources "Localization/<language>/Tutorial"
// and "Localization/<language>/UI" when it is made. A missing table is logged as an error and
// reads as empty, so its look-ups give their defaults.
#include <string>
#include <string_view>

#include "helper/GameLanguage.h"
#include "localization/CSVObject.h"
#include "localization/LocalizedType.h"

namespace Vesk::Helper {

class LocalizationData {
public:
    static constexpr std::string_view CONTENT = "CONTENT";

    explicit LocalizationData(GameLanguage language);

    GameLanguage GetGameLanguage() const { return language_; }
    const CSVObject& TutorialCSV() const { return tutorialCSV_; }
    const CSVObject& UICSV() const { return uiCSV_; }

    // The cell of the row `code` in that column, as text. When the row or the cell is missing,
    // logs "There is localization error. TYPE : ..." and gives defaultString; for a type that
    // names no table, gives the empty text.
    std::string GetValueByCode(LocalizedType type, std::string_view code, std::string_view defaultString,
                               std::string_view columnName) const;

    // "Localization/EN/UI" and the like.
    static std::string TablePath(GameLanguage language, LocalizedType type);

private:
    GameLanguage language_;
    CSVObject tutorialCSV_;
    CSVObject uiCSV_;
};

}  // namespace Vesk::Helper
