/*
 * Checks looking up a table row by the text in its CODE column. Most tables come from the CSV
 * reader, one is filled by hand, and a lookup without a match gives null.
 */
#include "localization/CSVObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/Culture.h"
#include "localization/CSVReader.h"

namespace Vesk::Helper::Testing {
namespace {

TEST(CSVObjectTest, FindsTheFirstRowWithThatTextCode) {
    const CSVObject table = CSVReader::Read("CODE,CONTENT\nA,first\nB,other\nA,second");
    const CSVRow* row = table.GetDataByCode("A");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::get<std::string>(row->at("CONTENT")), "first");
    // The comparison is case-sensitive, so "a" does not find "A".
    EXPECT_EQ(table.GetDataByCode("a"), nullptr);
    EXPECT_EQ(table.GetDataByCode("C"), nullptr);
}

TEST(CSVObjectTest, ANumberCodeIsNeverFoundByItsText) {
    const Base::ScopedCulture invariant(Base::Culture::Invariant());
    // The reader turns all three codes into numbers, the quoted one included, since end quotes are
    // removed before the type is chosen. A search by text therefore passes them by.
    const CSVObject table = CSVReader::Read("CODE,CONTENT\n42,number\n4.5,float\n\"42\",quoted number");
    ASSERT_EQ(table.Dict().size(), 3u);
    EXPECT_EQ(std::get<std::int32_t>(table.Dict()[0].at("CODE")), 42);
    EXPECT_EQ(table.GetDataByCode("42"), nullptr);
    EXPECT_EQ(table.GetDataByCode("4.5"), nullptr);
}

TEST(CSVObjectTest, RowsWithoutACodeAreSkipped) {
    CSVObject table;
    table.SetDictionary({CSVRow{{"CONTENT", std::string("no code")}},
                         CSVRow{{"CODE", std::string("A")}, {"CONTENT", std::string("found")}}});
    const CSVRow* row = table.GetDataByCode("A");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::get<std::string>(row->at("CONTENT")), "found");
}

}  // namespace
}  // namespace Vesk::Helper::Testing
