// The stored JSON forms of huge numbers, rationals, currencies and values.
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "helper/SerializationManager.h"
#include "helper/idle/BigRationalConverter.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "helper/idle/HugeNumberSerializer.h"
#include "helper/serialization/JsonSerializationException.h"
#include "tests/helper/CultureCases.h"

namespace Vesk::Helper::Idle {
namespace {

using Mervane::Numerics::BigRational;
using Testing::CultureTest;

class JsonForms : public CultureTest {};

TEST_P(JsonForms, HugeNumberIsAStringWithThreeDecimals) {
    // 2469/2 is 1234.5 and is padded to three decimals. The amount is stored as a string that
    // carries the culture's separator.
    EXPECT_EQ(HugeNumberSerializer::WriteJson(HugeNumber(BigRational(2469, 2))), Json(Localized("1234.500")));
    const HugeNumber read = HugeNumberSerializer::ReadJson(Json(Localized("12.500")), "$");
    EXPECT_TRUE(read.GetValue() == BigRational(25, 2));
    // A JSON number is refused even though 12.5 would be a valid amount; the reader takes the
    // string form.
    EXPECT_THROW(HugeNumberSerializer::ReadJson(Json(12.5), "$"), JsonSerializationException);
    EXPECT_TRUE(HugeNumberSerializer::CanConvert<HugeNumber>());
    // Optional huge numbers use the same converter, but a bare BigRational does not: it has its
    // own converter and its own stored form.
    EXPECT_TRUE(HugeNumberSerializer::CanConvert<std::optional<HugeNumber>>());
    EXPECT_FALSE(HugeNumberSerializer::CanConvert<BigRational>());
}

TEST_P(JsonForms, RationalIsAnObjectWithTwoTruncatedDecimals) {
    EXPECT_EQ(BigRationalConverter::WriteJson(BigRational(25, 2)).dump(),
              R"({"rationalValue":")" + Localized("12.50") + R"("})");
    // Storing is lossy here: 1/3 is written as 0.33 and therefore comes back as 33/100.
    const BigRational third = BigRationalConverter::ReadJson(BigRationalConverter::WriteJson(BigRational(1, 3)), "$");
    EXPECT_TRUE(third == BigRational(33, 100));
    // The reader does not insist on the name rationalValue: a member called x or n serves too, and
    // its value may be a string or a JSON number.
    EXPECT_TRUE(BigRationalConverter::ReadJson(Json::parse(R"({"x":"7"})"), "$") == BigRational(7));
    EXPECT_TRUE(BigRationalConverter::ReadJson(Json::parse(R"({"n":2.5})"), "$") == BigRational(5, 2));
    // An object without members offers no value to read, which raises an argument error and not a
    // zero.
    EXPECT_THROW(BigRationalConverter::ReadJson(Json::object(), "$"), Base::ArgumentOutOfRangeException);
    EXPECT_TRUE(BigRationalConverter::CanConvert<BigRational>());
    EXPECT_FALSE(BigRationalConverter::CanConvert<HugeNumber>());
}

TEST_P(JsonForms, GrowingCurrencyCarriesTypeNamesAndStringAmounts) {
    GrowingCurrencyData gold;
    gold.initialAmount = 12.5f;
    gold.currencyType = CurrencyType::MINT;
    gold.productionIncome.initialValue = 2.0f;
    gold.productionIncome.initialUpgradeCost = 100.0f;
    // Init turns the initial amounts into the current ones, so it has to follow the assignments;
    // the amount, value and upgradeCost checked below come from it.
    gold.Init();
    const Json json = Json::parse(SerializationManager::SerializeObject(gold));
    EXPECT_EQ(json.begin().key(), "$type");
    EXPECT_EQ(json["$type"], "Vesk.Helper.Idle.GrowingCurrencyData");
    EXPECT_EQ(json["initialAmount"], 12.5);
    // Enumerations are stored as their number, not their name, so renumbering CurrencyType would
    // change what existing data means.
    EXPECT_EQ(json["currencyType"], 2);
    EXPECT_EQ(json["amount"], Localized("12.500"));
    const Json& income = json["productionIncome"];
    EXPECT_EQ(income["$type"], "Vesk.Helper.Idle.PaidValueData");
    EXPECT_EQ(income["value"], Localized("2.000"));
    EXPECT_EQ(income["upgradeCost"], Localized("100.000"));
    // The level is not part of the stored form, so it cannot be restored from it.
    EXPECT_FALSE(income.contains("level"));
}

TEST_P(JsonForms, FloatsAreWrittenAsTheirShortestText) {
    ValueData value;
    value.valueFactor = 1.15f;
    value.initialValue = 16777216.0f;
    value.Init();
    const std::string text = SerializationManager::SerializeObject(value);
    // Widened to a double, 1.15f would print as 1.149999976... The comma in the searched text also
    // rules out further digits after 1.15.
    EXPECT_NE(text.find("\"valueFactor\":1.15,"), std::string::npos) << text;
    const ValueData read = SerializationManager::DeserializeObject<ValueData>(text);
    // The short text must still identify the same float, so these comparisons are exact and not
    // approximate.
    EXPECT_EQ(read.valueFactor, 1.15f);
    EXPECT_EQ(read.initialValue, 16777216.0f);
}

AC_CULTURE_CASES(JsonForms);

}  // namespace
}  // namespace Vesk::Helper::Idle
