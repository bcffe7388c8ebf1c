/*
 * Checks how LocalizationData loads the two tables of one language and answers look-ups by table
 * type, code, default text and column. The inherited SetUp points the asset root at the test
 * tables, so a test builds its data objects in its body, after any change of root or culture it
 * wants them to see. A found cell comes back as text, and a missed one gives the caller's default
 * and one warning. The log tests open a LogCapture just before the step they judge, so that its
 * counts hold nothing older.
 */
#include "localization/LocalizationData.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Culture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "tests/localization/LocalizationTestSupport.h"

namespace Vesk::Helper::Testing {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

class LocalizationDataTest : public LocalizationTest {};

TEST_F(LocalizationDataTest, LoadsBothTablesOfItsLanguage) {
    const LocalizationData english(GameLanguage::EN);
    const LocalizationData turkish(GameLanguage::TR);
    EXPECT_EQ(english.GetGameLanguage(), GameLanguage::EN);
    EXPECT_EQ(turkish.GetGameLanguage(), GameLanguage::TR);
    EXPECT_EQ(english.GetValueByCode(LocalizedType::UI, "HELLO", "-", "CONTENT"), "Hello");
    EXPECT_EQ(english.GetValueByCode(LocalizedType::UI, "HELLO", "-", "NOTE"), "greeting");
    EXPECT_EQ(turkish.GetValueByCode(LocalizedType::UI, "HELLO", "-", "CONTENT"), "Merhaba");
    // These expected texts hold a comma and a line break, so a reader that cut the cell at either
    // one would fail here.
    EXPECT_EQ(english.GetValueByCode(LocalizedType::Tutorial, "STEP_1", "-", "CONTENT"), "Drag, then aim");
    EXPECT_EQ(english.GetValueByCode(LocalizedType::Tutorial, "STEP_2", "-", "CONTENT"), "Tap\nthe blip");
    EXPECT_EQ(turkish.GetValueByCode(LocalizedType::Tutorial, "STEP_1", "-", "CONTENT"), "Sürükle, sonra nişan al");
    EXPECT_EQ(turkish.GetValueByCode(LocalizedType::Tutorial, "STEP_2", "-", "CONTENT"), "İşarete\ndokun");
}

TEST_F(LocalizationDataTest, NumberCellsComeBackAsTheirTextInTheCurrentCulture) {
    const LocalizationData english(GameLanguage::EN);
    EXPECT_EQ(english.GetValueByCode(LocalizedType::UI, "COUNT", "-", "CONTENT"), "10");
    EXPECT_EQ(english.GetValueByCode(LocalizedType::UI, "LEADING", "-", "CONTENT"), "7");
    {
        const Base::ScopedCulture invariant(Base::Culture::Invariant());
        // Read as a number, 4.50 loses its trailing zero and comes back as 4.5. A new object is
        // built under each culture, so that loading and printing both happen under it.
        EXPECT_EQ(LocalizationData(GameLanguage::EN).GetValueByCode(LocalizedType::UI, "RATIO", "-", "CONTENT"), "4.5");
    }
    // With a decimal comma, 4.50 is no number: it stays the text it was.
    const Base::ScopedCulture decimalComma("de-DE");
    EXPECT_EQ(LocalizationData(GameLanguage::EN).GetValueByCode(LocalizedType::UI, "RATIO", "-", "CONTENT"), "4.50");
}

TEST_F(LocalizationDataTest, AMissingRowOrCellGivesTheDefaultAndTheWarning) {
    const LocalizationData english(GameLanguage::EN);
    struct Case {
        LocalizedType type;
        const char* code;
        const char* column;
        const char* warning;
    };
    // COUNT has a row, as its CONTENT is read in the test above, but no NOTE, so an absent cell
    // counts as a miss like an absent row. HELLO is a code of the UI table, and its miss under
    // Tutorial shows that one table doesn't fall back on the other.
    const Case cases[] = {
        {LocalizedType::UI, "NOPE", "CONTENT",
         "There is localization error. TYPE : UI ||| CODE :NOPE ||| COLUMN NAME : CONTENT"},
        {LocalizedType::UI, "COUNT", "NOTE",
         "There is localization error. TYPE : UI ||| CODE :COUNT ||| COLUMN NAME : NOTE"},
        {LocalizedType::Tutorial, "HELLO", "CONTENT",
         "There is localization error. TYPE : Tutorial ||| CODE :HELLO ||| COLUMN NAME : CONTENT"},
        {LocalizedType::UI, "42", "CONTENT",
         "There is localization error. TYPE : UI ||| CODE :42 ||| COLUMN NAME : CONTENT"},
    };
    for (const Case& test : cases) {
        LogCapture log;
        EXPECT_EQ(english.GetValueByCode(test.type, test.code, "designer text", test.column), "designer text");
        // This has to be an ASSERT: the next lines read entry 0, which doesn't exist when nothing
        // was logged.
        ASSERT_EQ(log.Entries().size(), 1u) << test.warning;
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
        EXPECT_EQ(log.Entries()[0].message, test.warning);
    }
}

TEST_F(LocalizationDataTest, ATypeWithoutATableGivesTheEmptyTextSilently) {
    const LocalizationData english(GameLanguage::EN);
    LogCapture log;
    // The value 2 is neither UI nor Tutorial. Unlike a missing row, it ignores the caller's
    // default and returns the empty text.
    EXPECT_EQ(english.GetValueByCode(static_cast<LocalizedType>(2), "HELLO", "default", "CONTENT"), "");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalizationDataTest, AMissingTableIsAnErrorAndReadsAsEmpty) {
    // The root now lies one folder too deep, so the paths starting with Localization/EN lead
    // nowhere. Each of the two tables logs its own error during construction, hence the capture
    // before it.
    Engine::Resources::SetRoot(AC_TEST_DATA_DIR "/Localization");
    LogCapture log;
    const LocalizationData english(GameLanguage::EN);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization/EN/Tutorial"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization/EN/UI"));
    EXPECT_TRUE(english.UICSV().Dict().empty());
    EXPECT_EQ(english.GetValueByCode(LocalizedType::UI, "HELLO", "kept", "CONTENT"), "kept");
}

}  // namespace
}  // namespace Vesk::Helper::Testing
