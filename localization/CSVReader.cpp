/*
 * Turns CSV text into typed rows in one pass: Read cuts the content into lines, takes the first as
 * column names, cuts each later line into fields and passes each field it keeps through Cell.
 * Lines and fields are views into the caller's text, which must outlive them; the finished table
 * holds its own strings.
 */
#include "localization/CSVReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/NumberText.h"

namespace Vesk::Helper {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kLineBreakTag = "<br>";

// Without TRIM_CHARS at both ends, without backslashes, each "<br>" a line feed.
std::string CleanField(std::string_view field) {
    const std::size_t first = field.find_first_not_of(CSVReader::TRIM_CHARS);
    // A field that is empty or holds nothing but quotes becomes the empty text.
    if (first == std::string_view::npos) {
        return {};
    }
    field = field.substr(first, field.find_last_not_of(CSVReader::TRIM_CHARS) - first + 1);
    std::string text;
    text.reserve(field.size());
    for (const char letter : field) {
        if (letter != '\\') text += letter;
    }
    // Searched after the backslashes are gone, so a tag that had one inside is replaced too.
    std::size_t tag = text.find(kLineBreakTag);
    while (tag != std::string::npos) {
        text.replace(tag, kLineBreakTag.size(), 1, '\n');
        // Resumes behind the line feed just written: in "a<br>b" the tag at 1 becomes one
        // character and the search goes on at 2.
        tag = text.find(kLineBreakTag, tag + 1);
    }
    return text;
}

}  // namespace

CSVObject CSVReader::Read(std::string_view content) {
    CSVObject table;
    const std::vector<std::string_view> lines = SplitLines(content);
    if (lines.size() < 2) {
        return table;
    }
    std::vector<std::string_view> fields;
    SplitFields(lines.front(), fields);
    // Copied because fields is refilled for every line. The names stay raw: Cell's quote trimming
    // is not applied to them.
    const std::vector<std::string> header(fields.begin(), fields.end());
    std::vector<CSVRow> rows;
    rows.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SplitFields(lines[i], fields);
        // SplitFields gives at least one field even for an empty line, so front() exists. This
        // test drops blank lines and lines that begin with a comma.
        if (fields.front().empty()) {
            continue;
        }
        CSVRow& row = rows.emplace_back();
        const std::size_t count = std::min(header.size(), fields.size());
        row.reserve(count);
        for (std::size_t j = 0; j < count; ++j) {
            // When two columns share a name, the later one's cell wins.
            row.insert_or_assign(header[j], Cell(fields[j]));
        }
    }
    table.SetDictionary(std::move(rows));
    return table;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view content) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < content.size()) {
        const char letter = content[at];
        if (letter != '\r' && letter != '\n') {
            ++at;
            continue;
        }
        lines.push_back(content.substr(start, at - start));
        // Two different break characters in a row count as one line end; two equal ones, such as
        // "\n\n", are two ends with an empty line between them.
        const bool pair = at + 1 < content.size() && content[at + 1] == (letter == '\r' ? '\n' : '\r');
        at += pair ? 2 : 1;
        start = at;
    }
    // Text that ends in a line break gives a last empty line here, which Read skips.
    lines.push_back(content.substr(start));
    return lines;
}

void CSVReader::SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    // A comma separates when the quotes after it are even, i.e. when the quotes before it have
    // the parity of all the line's quotes.
    const auto quotes = static_cast<std::size_t>(std::count(line.begin(), line.end(), kQuote));
    // In a,"b,c",d the three commas have 2, 1 and 0 quotes after them, so the middle one stays and
    // the fields are a, "b,c" and d.
    std::size_t quotesBefore = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == kQuote) {
            ++quotesBefore;
        } else if (line[at] == ',' && (quotes - quotesBefore) % 2 == 0) {
            fields.push_back(line.substr(start, at - start));
            start = at + 1;
        }
    }
    fields.push_back(line.substr(start));
}

CSVValue CSVReader::Cell(std::string_view field) {
    std::string text = CleanField(field);
    std::int32_t integer = 0;
    // Integers are tried first, since a whole number would parse as a float as well.
    if (Base::TryParseInt32(text, integer)) {
        return integer;
    }
    float number = 0.0f;
    if (Base::TryParseFloat(text, number)) {
        return number;
    }
    return text;
}

}  // namespace Vesk::Helper
