/*
 * Loads the UI and tutorial tables of one language in the constructor and answers look-ups from
 * them afterwards without reading resources again. A look-up picks the table by type, the row by
 * code and the cell by column name, then turns the cell into text. A missing row and a missing
 * cell share one path: a warning and the caller's default.
 */
#include "localization/LocalizationData.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "localization/CSVReader.h"

namespace Vesk::Helper {
namespace {

// A language other than TR reads the EN tables.
std::string_view LanguageName(GameLanguage language) { return language == GameLanguage::TR ? "TR" : "EN"; }

std::string_view TypeName(LocalizedType type) { return type == LocalizedType::Tutorial ? "Tutorial" : "UI"; }

CSVObject LoadTable(GameLanguage language, LocalizedType type) {
    const std::string path = LocalizationData::TablePath(language, type);
    const auto text = Engine::Resources::LoadText(path);
    if (!text) {
        Engine::Debug::LogError("The localization table " + path + " is missing; its texts keep their defaults.");
        return {};
    }
    return CSVReader::Read(*text);
}

}  // namespace

LocalizationData::LocalizationData(GameLanguage language)
    : language_(language),
      tutorialCSV_(LoadTable(language, LocalizedType::Tutorial)),
      uiCSV_(LoadTable(language, LocalizedType::UI)) {}

std::string LocalizationData::TablePath(GameLanguage language, LocalizedType type) {
    return "Localization/" + std::string(LanguageName(language)) + "/" + std::string(TypeName(type));
}

std::string LocalizationData::GetValueByCode(LocalizedType type, std::string_view code, std::string_view defaultString,
                                             std::string_view columnName) const {
    const CSVObject* table = nullptr;
    switch (type) {
        case LocalizedType::UI: table = &uiCSV_; break;
        case LocalizedType::Tutorial: table = &tutorialCSV_; break;
    }
    // Reached with null only when type holds a value outside the enumeration.
    if (table == nullptr) {
        return {};
    }
    if (const CSVRow* row = table->GetDataByCode(code)) {
        const auto cell = row->find(std::string(columnName));
        // A cell that is present but empty is returned as it is; the default is for a missing
        // cell, as when the line had fewer fields than the header.
        if (cell != row->end()) {
            return ToString(cell->second);
        }
    }
    Engine::Debug::LogWarning("There is localization error. TYPE : " + std::string(TypeName(type)) +
                              " ||| CODE :" + std::string(code) + " ||| COLUMN NAME : " + std::string(columnName));
    return std::string(defaultString);
}

}  // namespace Vesk::Helper
