#pragma once
// The CSV reader's two splits done by std::regex with the reader's own expressions: the pieces
// of the text between the matches, in order, the empty ones included (also before the first and
// after the last match). The peer of the reader's linear scan, for tests and benchmarks.
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "localization/CSVReader.h"

namespace Vesk::Helper::Testing {

inline std::vector<std::string> RegexSplit(const std::string& text, const std::regex& separator) {
    std::vector<std::string> pieces;
    auto start = text.begin();
    for (auto match = std::sregex_iterator(text.begin(), text.end(), separator); match != std::sregex_iterator();
         ++match) {
        pieces.emplace_back(start, (*match)[0].first);
        start = (*match)[0].second;
    }
    pieces.emplace_back(start, text.end());
    return pieces;
}

inline const std::regex& FieldSeparatorRegex() {
    static const std::regex regex{std::string(CSVReader::SPLIT_RE)};
    return regex;
}

inline const std::regex& LineBreakRegex() {
    static const std::regex regex{std::string(CSVReader::LINE_SPLIT_RE)};
    return regex;
}

// CSVReader::Read with the splits done by the regular expressions.
inline CSVObject RegexRead(const std::string& content) {
    CSVObject table;
    const std::vector<std::string> lines = RegexSplit(content, LineBreakRegex());
    if (lines.size() < 2) {
        return table;
    }
    const std::vector<std::string> header = RegexSplit(lines.front(), FieldSeparatorRegex());
    std::vector<CSVRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = RegexSplit(lines[i], FieldSeparatorRegex());
        if (fields.front().empty()) {
            continue;
        }
        CSVRow& row = rows.emplace_back();
        for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j) {
            row.insert_or_assign(header[j], CSVReader::Cell(fields[j]));
        }
    }
    table.SetDictionary(std::move(rows));
    return table;
}

}  // namespace Vesk::Helper::Testing
