/*
 * Finds a row by scanning the table from the top; the pointer returned leads into dict_, so it
 * must not be used after SetDictionary replaces the rows.
 */
#include "localization/CSVObject.h"

#include <string>

namespace Vesk::Helper {

const CSVRow* CSVObject::GetDataByCode(std::string_view code) const {
    const std::string key(CODE);
    for (const CSVRow& row : dict_) {
        const auto cell = row.find(key);
        if (cell == row.end()) {
            continue;
        }
        const auto* text = std::get_if<std::string>(&cell->second);
        if (text != nullptr && *text == code) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace Vesk::Helper
