#pragma once
// A table read from CSV text: its rows in file order, each a map from column name to cell value
// holding only the columns its line had fields for. Rows are found by their "CODE" cell.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "localization/CSVValue.h"

namespace Vesk::Helper {

using CSVRow = std::unordered_map<std::string, CSVValue>;

class CSVObject {
public:
    static constexpr std::string_view CODE = "CODE";

    const std::vector<CSVRow>& Dict() const { return dict_; }
    void SetDictionary(std::vector<CSVRow> rows) { dict_ = std::move(rows); }

    // The first row whose "CODE" cell is the text `code` (ordinal); number cells never match,
    // and rows without a "CODE" cell are passed over. Null when none matches.
    const CSVRow* GetDataByCode(std::string_view code) const;

    void Test() const {}

private:
    std::vector<CSVRow> dict_;
};

}  // namespace Vesk::Helper
