/*
 * Checks how CSV text becomes a table: splitting into lines and fields, cleaning cells, choosing
 * their types and building rows keyed by the header names. Fixed examples pin down the edge cases
 * one by one. Two further tests feed random text to the reader and compare the results with an
 * implementation based on regular expressions, which serves as the reference.
 */
#include "localization/CSVReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/Culture.h"
#include "tests/localization/RegexSplit.h"

namespace Vesk::Helper::Testing {
namespace {

const CSVValue& CellOf(const CSVObject& table, std::size_t row, const std::string& column) {
    // Both at() calls throw for a missing row or column, which fails the test instead of reading
    // out of bounds.
    return table.Dict().at(row).at(column);
}

std::string TextOf(const CSVObject& table, std::size_t row, const std::string& column) {
    // Throws if the cell was read as a number, so it also checks that the cell is text.
    return std::get<std::string>(CellOf(table, row, column));
}

// Views refer to the text that was split, so that text has to be alive while they are copied.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

TEST(CSVReaderTest, AQuotedCommaStaysInsideItsCell) {
    const CSVObject table = CSVReader::Read("CODE,CONTENT\nHELLO,\"Hi, there\"");
    ASSERT_EQ(table.Dict().size(), 1u);
    EXPECT_EQ(TextOf(table, 0, "CODE"), "HELLO");
    EXPECT_EQ(TextOf(table, 0, "CONTENT"), "Hi, there");
}

struct CellCase {
    const char* field;
    const char* text;
};

// GoogleTest finds this by its name and uses it to show the field in messages instead of the bytes
// of the struct.
void PrintTo(const CellCase& test, std::ostream* out) { *out << test.field; }

class CSVCellTextTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CSVCellTextTest, IsCleanedOfEndQuotesAndBackslashesWithBreakTagsAsLineFeeds) {
    EXPECT_EQ(std::get<std::string>(CSVReader::Cell(GetParam().field)), GetParam().text);
}

// The case <b\r> gives a line feed, so backslashes are removed before break tags are looked for.
// Quotes go from both ends however many there are, but doubled quotes inside stay doubled, and
// spaces within the quotes are kept.
INSTANTIATE_TEST_SUITE_P(
    Cells, CSVCellTextTest,
    ::testing::Values(CellCase{"a<br>b", "a\nb"}, CellCase{"<br><br>", "\n\n"}, CellCase{"<<br>br>", "<\nbr>"},
                      CellCase{R"(C:\dir\file)", "C:dirfile"}, CellCase{R"(<b\r>)", "\n"}, CellCase{R"(\\)", ""},
                      CellCase{R"("""quoted"")", "quoted"}, CellCase{R"(say ""hi"" now)", R"(say ""hi"" now)"},
                      CellCase{R"(" padded ")", " padded "}, CellCase{R"(""")", ""}, CellCase{"", ""},
                      CellCase{"plain", "plain"}, CellCase{"DÜŞMANLARA NİŞAN AL", "DÜŞMANLARA NİŞAN AL"}));

TEST(CSVReaderTest, CellsAreIntegersThenFloatsThenTextInTheCurrentCulture) {
    {
        const Base::ScopedCulture invariant(Base::Culture::Invariant());
        EXPECT_EQ(std::get<std::int32_t>(CSVReader::Cell("42")), 42);
        EXPECT_EQ(std::get<std::int32_t>(CSVReader::Cell("\"-7\"")), -7);
        EXPECT_EQ(std::get<std::int32_t>(CSVReader::Cell(" 12 ")), 12);
        EXPECT_EQ(std::get<float>(CSVReader::Cell("4.5")), 4.5f);
        // One more than the largest 32-bit integer, so the integer attempt fails and the cell
        // becomes a float.
        EXPECT_EQ(std::get<float>(CSVReader::Cell("2147483648")), 2147483648.0f);
        // The invariant culture does not take the comma as a decimal point, so this stays text;
        // under the German culture below the same field is 4.5.
        EXPECT_EQ(std::get<std::string>(CSVReader::Cell("4,5")), "4,5");
        EXPECT_EQ(std::get<std::string>(CSVReader::Cell("12a")), "12a");
    }
    const Base::ScopedCulture decimalComma("de-DE");
    EXPECT_EQ(std::get<float>(CSVReader::Cell("4,5")), 4.5f);
    EXPECT_EQ(std::get<std::int32_t>(CSVReader::Cell("42")), 42);
}

TEST(CSVReaderTest, EveryLineBreakKindSeparatesLinesAndEmptyLinesAreSkipped) {
    for (const std::string_view lineBreak : {"\r\n", "\n\r", "\n", "\r"}) {
        // The break is doubled between the rows to give an empty line and also ends the text;
        // neither may add a row.
        const std::string text = "CODE,CONTENT" + std::string(lineBreak) + "A,one" + std::string(lineBreak) +
                                 std::string(lineBreak) + "B,two" + std::string(lineBreak);
        const CSVObject table = CSVReader::Read(text);
        ASSERT_EQ(table.Dict().size(), 2u) << static_cast<int>(lineBreak.front());
        EXPECT_EQ(TextOf(table, 0, "CONTENT"), "one");
        EXPECT_EQ(TextOf(table, 1, "CONTENT"), "two");
    }
}

TEST(CSVReaderTest, LineBreaksAreTriedAsCrLfThenLfCrThenAlone) {
    EXPECT_EQ(Strings(CSVReader::SplitLines("a\r\nb")), (std::vector<std::string>{"a", "b"}));
    // After "a" the pair LF CR is taken first and the remaining LF stands alone, which leaves an
    // empty line between them. In the next case CR stands alone, because CR LF only matches one
    // character later.
    EXPECT_EQ(Strings(CSVReader::SplitLines("a\n\r\nb")), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Strings(CSVReader::SplitLines("a\r\r\nb")), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Strings(CSVReader::SplitLines("a\n\n\rb\r")), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Strings(CSVReader::SplitLines("")), (std::vector<std::string>{""}));
}

TEST(CSVReaderTest, ARowHoldsOnlyTheColumnsItsLineHasFieldsFor) {
    // The first row has two fields and so no NOTE entry at all, not an empty one. The second has
    // five, of which the last two have no column and are dropped.
    const CSVObject table = CSVReader::Read("CODE,CONTENT,NOTE\nSHORT,only\nLONG,a,b,c,d\nBARE");
    ASSERT_EQ(table.Dict().size(), 3u);
    EXPECT_EQ(table.Dict()[0].size(), 2u);
    EXPECT_FALSE(table.Dict()[0].contains("NOTE"));
    EXPECT_EQ(table.Dict()[1].size(), 3u);
    EXPECT_EQ(TextOf(table, 1, "NOTE"), "b");
    EXPECT_EQ(table.Dict()[2].size(), 1u);
}

TEST(CSVReaderTest, LinesWithAnEmptyFirstFieldAreSkipped) {
    // The check for an empty first field looks at the raw text. Two quotes are not empty, so that
    // line is kept and its code becomes empty only when the cell is cleaned.
    const CSVObject table = CSVReader::Read("CODE,CONTENT\n,orphan\n\"\",quoted empty code\nA,kept");
    ASSERT_EQ(table.Dict().size(), 2u);
    EXPECT_EQ(TextOf(table, 0, "CONTENT"), "quoted empty code");
    EXPECT_EQ(TextOf(table, 0, "CODE"), "");
    EXPECT_EQ(TextOf(table, 1, "CODE"), "A");
}

TEST(CSVReaderTest, HeaderNamesAreTakenAsWrittenAndARepeatedNameKeepsTheLaterColumn) {
    // Header names keep their spaces and quotes, unlike cells, so lookups have to use them exactly
    // as written. The fourth column overwrites the A stored under CODE with D.
    const CSVObject table = CSVReader::Read("CODE, CONTENT,\"NOTE\",CODE\nA,b,c,D");
    ASSERT_EQ(table.Dict().size(), 1u);
    EXPECT_EQ(TextOf(table, 0, " CONTENT"), "b");
    EXPECT_EQ(TextOf(table, 0, "\"NOTE\""), "c");
    EXPECT_EQ(TextOf(table, 0, "CODE"), "D");
}

TEST(CSVReaderTest, ATextWithoutDataLinesGivesAnEmptyTable) {
    for (const char* text : {"", "CODE,CONTENT", "CODE,CONTENT\n", "CODE,CONTENT\n\n,\n"}) {
        const CSVObject table = CSVReader::Read(text);
        EXPECT_TRUE(table.Dict().empty()) << text;
        EXPECT_EQ(table.GetDataByCode("A"), nullptr) << text;
    }
}

TEST(CSVReaderTest, AnOddQuoteOnlyMovesTheSplit) {
    std::vector<std::string_view> fields;
    // A comma splits only when an even number of quotes follows it. The first comma here has one
    // quote after it and stays, the second has none and splits.
    CSVReader::SplitFields("a,b\"c,d", fields);
    EXPECT_EQ(Strings(fields), (std::vector<std::string>{"a,b\"c", "d"}));
    // Three quotes in total: two follow the first comma, so it splits, while one follows each of
    // the other two, so they stay. The call also replaces the fields left from the one before.
    CSVReader::SplitFields("\"x,y\",z,\"", fields);
    EXPECT_EQ(Strings(fields), (std::vector<std::string>{"\"x", "y\",z,\""}));
}

// Random lines of the characters that matter to the splits, and some that do not.
std::string RandomText(std::mt19937& random, std::size_t length, std::string_view alphabet) {
    // Both ends of the range are included, hence the - 1, and the alphabet must not be empty. A
    // character listed twice is picked twice as often.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[pick(random)];
    return text;
}

TEST(CSVReaderTest, SplitsExactlyAsTheRegularExpressionsOnRandomText) {
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::vector<std::string_view> fields;
    for (int i = 0; i < 20000; ++i) {
        const std::string line = RandomText(random, length(random), ",,\"\"ab <>\\");
        // The fields are views into this round's line and are compared before it goes out of
        // scope; the vector is reused and filled again in the next round.
        CSVReader::SplitFields(line, fields);
        ASSERT_EQ(Strings(fields), RegexSplit(line, FieldSeparatorRegex())) << line;

        const std::string text = RandomText(random, length(random), "\r\n\r\na,\"");
        ASSERT_EQ(Strings(CSVReader::SplitLines(text)), RegexSplit(text, LineBreakRegex())) << text;
    }
}

TEST(CSVReaderTest, ReadsRandomTablesAsTheRegularExpressionsDo) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> length(0, 120);
    for (int i = 0; i < 2000; ++i) {
        // The header is fixed so that the random lines have columns to fill. Digits, dots, quotes,
        // backslashes and the characters of the break tag make numbers, text and cleaned cells
        // possible in the same table.
        const std::string text = "CODE,CONTENT,N\n" + RandomText(random, length(random), "\r\n,\"\"ab12.\\<br>");
        const CSVObject scanned = CSVReader::Read(text);
        const CSVObject matched = RegexRead(text);
        ASSERT_EQ(scanned.Dict(), matched.Dict()) << text;
    }
}

}  // namespace
}  // namespace Vesk::Helper::Testing
