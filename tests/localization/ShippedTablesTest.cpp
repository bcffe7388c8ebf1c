// The four tables shipped in assets/: each parses, gives every row a code and a content, and the
// two languages have the same codes; the Turkish interface texts are Turkish.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "localization/LocalizationData.h"

namespace Vesk::Helper::Testing {
namespace {

std::set<std::string> Codes(const CSVObject& table) {
    std::set<std::string> codes;
    for (const CSVRow& row : table.Dict()) {
        const auto code = row.find("CODE");
        const auto content = row.find("CONTENT");
        EXPECT_TRUE(code != row.end() && std::holds_alternative<std::string>(code->second));
        EXPECT_TRUE(content != row.end() && !ToString(content->second).empty());
        if (code != row.end()) codes.insert(ToString(code->second));
    }
    return codes;
}

TEST(ShippedTablesTest, BothLanguagesHaveTheSameCodesWithAContentEach) {
    Engine::Resources::SetRoot(AC_ASSETS_DIR);
    Engine::LogCapture log;
    const LocalizationData english(GameLanguage::EN);
    const LocalizationData turkish(GameLanguage::TR);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(english.UICSV().Dict().empty());
    EXPECT_FALSE(english.TutorialCSV().Dict().empty());
    EXPECT_EQ(Codes(english.UICSV()), Codes(turkish.UICSV()));
    EXPECT_EQ(Codes(english.TutorialCSV()), Codes(turkish.TutorialCSV()));
    for (const std::string& code : Codes(english.UICSV())) {
        EXPECT_NE(english.GetValueByCode(LocalizedType::UI, code, "", "CONTENT"),
                  turkish.GetValueByCode(LocalizedType::UI, code, "", "CONTENT"))
            << code;
    }
    EXPECT_EQ(turkish.GetValueByCode(LocalizedType::UI, "AIM_AT_ENEMIES", "", "CONTENT"), "DÜŞMANLARA NİŞAN AL");
}

}  // namespace
}  // namespace Vesk::Helper::Testing
