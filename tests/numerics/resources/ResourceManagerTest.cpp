/*
 * Tests the message catalogue in two stages: parsing XML text into a code-to-message map, and
 * formatting a message looked up by key. The parser tests feed small hand-made catalogues to
 * LoadMessages and compare the whole map. The later ones go through GetMessage and the embedded
 * German catalogue, so they also fail when a text loses a placeholder or a key disappears.
 */
#include "numerics/resources/ResourceManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Culture.h"
#include "base/Exceptions.h"

namespace Mervane::Numerics::Resources {
// Declared by hand so that a test can load the raw embedded text; name and namespace must match
// the definition or the link fails.
std::string_view EmbeddedMessagesXml();
}

namespace {

using Mervane::Numerics::Resources::ResourceManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// Opens the root element that Catalogue closes again, so test entries are written without any
// frame.
constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<messages>\n";

std::string Catalogue(const std::string& entries) { return kHeader + entries + "</messages>\n"; }

// Four rules are checked at once: other languages are dropped, the language code ignores case
// ("DE"), the order of the attributes does not matter, and blanks around the text are trimmed.
TEST(ResourceManagerLoad, KeepsOnlyGermanEntries) {
    const auto messages =
        ResourceManager::LoadMessages(Catalogue("  <message lang=\"en\" code=\"A\">english</message>\n"
                                                "  <message lang=\"DE\" code=\"A\">  deutsch  </message>\n"
                                                "  <message code=\"B\" lang=\"de\">zweite</message>\n"
                                                "  <message lang=\"tr\" code=\"C\">türkçe</message>\n"));
    EXPECT_THAT(messages, ElementsAre(Pair("A", "deutsch"), Pair("B", "zweite")));
}

// Both "\r\n" and "\n" vanish with nothing put in their place, so a catalogue text that wraps
// between words must carry its own blank.
TEST(ResourceManagerLoad, JoinsMultiLineEntryWithoutSeparator) {
    const auto messages = ResourceManager::LoadMessages(
        Catalogue("<message lang=\"de\" code=\"Multi\">erste\r\nzweite\nZeile</message>\n"));
    EXPECT_THAT(messages, ElementsAre(Pair("Multi", "erstezweiteZeile")));
}

// The first element is taken as the root whatever its name is. Without declaration and root tag,
// the entry "Lost" fills that role and its text is never stored, while "Kept" is read as the first
// real entry.
TEST(ResourceManagerLoad, WithoutDeclarationTheFirstEntryServesAsRoot) {
    const auto messages = ResourceManager::LoadMessages(
        "<message lang=\"de\" code=\"Lost\">x</message><message lang=\"de\" code=\"Kept\">y</message></root>");
    EXPECT_THAT(messages, ElementsAre(Pair("Kept", "y")));
}

struct BrokenCatalogue {
    const char* name;
    std::string text;
};

class ResourceManagerBrokenLoad : public ::testing::TestWithParam<BrokenCatalogue> {};

// Whatever goes wrong while loading surfaces as one exception type with a fixed text, so the real
// cause can be found only in the inner exception. FAIL() returns from the test rather than
// throwing the expected type, so the handler below does not hide it.
TEST_P(ResourceManagerBrokenLoad, FailsWithUnknownErrorAndKeepsTheCause) {
    try {
        ResourceManager::LoadMessages(GetParam().text);
        FAIL() << "the catalogue loaded";
    } catch (const Base::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Unknown Error");
        EXPECT_TRUE(error.InnerException());
    }
}

// The name field becomes part of the test name, which GoogleTest limits to letters, digits and
// underscores, and it must be unique in this list.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceManagerBrokenLoad,
    ::testing::Values(BrokenCatalogue{"DuplicateGermanCode", Catalogue("<message lang=\"de\" code=\"K\">a</message>"
                                                                       "<message lang=\"de\" code=\"K\">b</message>")},
                      BrokenCatalogue{"EntryWithoutCode", Catalogue("<message lang=\"de\">a</message>")},
                      BrokenCatalogue{"UnclosedCode", Catalogue("<message lang=\"de\" code=\"K>a")},
                      BrokenCatalogue{"EmptyText", ""}, BrokenCatalogue{"NoTags", "just words"}),
    [](const auto& param) { return std::string(param.param.name); });

// The duplicate check applies to the entries that are kept: the English "K" is skipped before it
// can collide with the German one.
TEST(ResourceManagerLoad, SameCodeInTwoLanguagesIsNoDuplicate) {
    const auto messages = ResourceManager::LoadMessages(
        Catalogue("<message lang=\"en\" code=\"K\">a</message><message lang=\"de\" code=\"K\">b</message>"));
    EXPECT_THAT(messages, ElementsAre(Pair("K", "b")));
}

// Every key with the arguments its fewest-argument raising site passes.
struct MessageUse {
    // Doubles as the test name suffix, so it must be unique among the cases.
    const char* key;
    std::vector<std::string> args;
};

class EmbeddedCatalogue : public ::testing::TestWithParam<MessageUse> {};

// Each argument has to appear in the result, so a text that lacks one of its placeholders fails
// here even though formatting itself succeeds.
TEST_P(EmbeddedCatalogue, FormatsWithTheArgumentsOfItsCallers) {
    const std::string text = ResourceManager::GetMessage(GetParam().key, GetParam().args);
    EXPECT_FALSE(text.empty());
    for (const std::string& arg : GetParam().args) EXPECT_THAT(text, HasSubstr(arg));
}

INSTANTIATE_TEST_SUITE_P(
    AllKeys, EmbeddedCatalogue,
    ::testing::Values(
        MessageUse{"ArgDbl_CantContainsDuplicates", {}}, MessageUse{"ArgDbl_Set", {}},
        MessageUse{"ArgDiff_Dimension", {"point", "vector"}}, MessageUse{"ArgDiff_VectorDimensionsCantDifferent", {}},
        MessageUse{"ArgDiff_VectorMatrixProductParams", {}}, MessageUse{"ArgNull_ArrayNull", {"numbers"}},
        MessageUse{"ArgNull_Param", {"culture"}}, MessageUse{"ArgNull_ParamCantNull", {"digits"}},
        MessageUse{"ArgNull_ParamEmpty", {"value"}}, MessageUse{"ArgOutRang_ArrayMinSize", {"elements", "1"}},
        MessageUse{"ArgOutRang_ArrayMinSize2DMatrixEmpty", {}}, MessageUse{"ArgOutRang_ArraySize", {"value", "2"}},
        MessageUse{"ArgOutRang_InvalidSpecialValue", {}}, MessageUse{"ArgOutRang_InvalidSpecialValueCast", {}},
        MessageUse{"ArgOutRang_OnlyContainsCharsInRange", {"value", "0", "radix (10)"}},
        MessageUse{"ArgOutRang_ParamMustGreater", {"size (0)", "0"}},
        MessageUse{"ArgOutRang_ParamMustGreaterEqual", {"count", "3"}},
        MessageUse{"ArgOutRang_ParamMustInRange", {"radix", "2", "digits.Length (10)"}},
        MessageUse{"ArgOutRang_ParamMustInRangeWithoutRight", {"degree", "0", "360"}},
        MessageUse{"ArgOutRang_ParamMustSmaller", {"radix", "digits.Length"}},
        MessageUse{"ArgOutRang_PrimeSetUpAutoExtendTrue", {}}, MessageUse{"ArgOutRang_WrongEnumValue", {}},
        MessageUse{"Arg_CantContainsCharsFrom", {"num", "info.DecimalSepareator"}},
        MessageUse{"Arg_CantContainsDuplicates", {}}, MessageUse{"Arg_CantSame", {"value", "PointB / PointC"}},
        MessageUse{"Arg_CompleyOnlyAllowRad", {}}, MessageUse{"Arg_DeterminantCantZero", {}},
        MessageUse{"Arg_MatrixSameSize", {"m1", "m2"}}, MessageUse{"Arg_ValIsntMatrix", {}},
        MessageUse{"Arg_XCantEqualWithY", {"p1", "p2"}}, MessageUse{"Arg_XMustBeANumber", {"num ()"}},
        MessageUse{"Arg_XMustEqualWithY", {"m.SizeX (2)", "m.SizeY (3)"}}, MessageUse{"Arith_GCDConatinsOnlyZero", {}},
        MessageUse{"Arith_InvalidChar", {}}, MessageUse{"Arith_SCMContainsZero", {}}, MessageUse{"Arith_System", {}},
        MessageUse{"IndexOutRange", {}}, MessageUse{"VarNull_DontExists", {"x"}}),
    [](const auto& param) { return std::string(param.param.key); });

// Works together with the case list above, which has 38 entries. A new catalogue key needs a case
// there and a higher count here; otherwise it would go untested unnoticed.
TEST(EmbeddedCatalogue, HoldsExactlyTheLibraryKeys) {
    EXPECT_EQ(ResourceManager::LoadMessages(Mervane::Numerics::Resources::EmbeddedMessagesXml()).size(), 38u);
}

// Turkish writes a decimal comma, so "1234.5" and "0.25" show that numbers ignore the current
// culture, and that no thousands separator is added. The calls also cover the accepted argument
// types: literal, std::string, int, char, long, double and float.
TEST(ResourceManagerGetMessage, FormatsArgumentsIndependentOfTheCurrentCulture) {
    const Base::ScopedCulture turkish(Base::Culture::Get("tr-TR"));
    EXPECT_EQ(ResourceManager::GetMessage("Arg_CantSame", "a", std::string("b")), "a darf nicht gleich b sein.");
    EXPECT_EQ(ResourceManager::GetMessage("ArgOutRang_ParamMustGreaterEqual", "count", 3),
              "count muss größer oder gleich 3 sein.");
    EXPECT_EQ(ResourceManager::GetMessage("VarNull_DontExists", 'x'), "Die Variable x existiert nicht.");
    EXPECT_EQ(ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "n", -5L), "n muss größer als -5 sein.");
    EXPECT_EQ(ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "x", 1234.5),
              "x muss größer als 1234.5 sein.");
    EXPECT_EQ(ResourceManager::GetMessage("ArgOutRang_ParamMustGreater", "y", 0.25f), "y muss größer als 0.25 sein.");
}

TEST(ResourceManagerGetMessage, UnknownKeyRaisesKeyNotFound) {
    EXPECT_THROW(ResourceManager::GetMessage("NoSuchKey"), Base::KeyNotFoundException);
}

// This text takes three arguments, name, lower and upper bound; with two the call must throw
// rather than return a sentence with a gap.
TEST(ResourceManagerGetMessage, TooFewArgumentsRaiseFormatError) {
    EXPECT_THROW(ResourceManager::GetMessage("ArgOutRang_ParamMustInRange", "radix", "2"), Base::FormatException);
}

}  // namespace
