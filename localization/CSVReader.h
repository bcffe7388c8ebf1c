#pragma once
// Reads a whole CSV text into a CSVObject. Line 1 names the columns; every later line whose
// first field is not empty is a row, its field i in column i (fields beyond the header are
// dropped). Lines end at "\r\n", "\n\r", "\n" or "\r", tried in that order; a comma separates
// fields when an even number of double quotes follows it on its line, so commas inside quoted
// text stay. A cell loses every double quote at its ends, then every backslash, then each
// "<br>" becomes a line feed; it is an integer if it parses as one in the current culture, else
// a float if it parses as one, else text.
//
// SPLIT_RE and LINE_SPLIT_RE are those two rules as regular expressions; the reader gives
// exactly their splits by one linear scan.
#include <string_view>
#include <vector>

#include "localization/CSVObject.h"
#include "localization/CSVValue.h"

namespace Vesk::Helper {

class CSVReader {
public:
    CSVReader() = delete;

    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static constexpr std::string_view TRIM_CHARS = "\"";

    static CSVObject Read(std::string_view content);

    // The lines of the text, as LINE_SPLIT_RE splits it (views into it).
    static std::vector<std::string_view> SplitLines(std::string_view content);
    // The fields of one line, as SPLIT_RE splits it (views into it), replacing `fields`.
    static void SplitFields(std::string_view line, std::vector<std::string_view>& fields);
    // One field cleaned and typed.
    static CSVValue Cell(std::string_view field);
};

}  // namespace Vesk::Helper
