/*
 * Saves and reloads object graphs as JSON and copies them, checking that run-time types, nulls and
 * exact amounts survive. Types take part by listing their fields for a writer and a reader and by
 * being registered under a name, which is stored as $type and chooses the class on loading. The
 * helpers build one well-filled state for the round trips and JSON fragments for the failures. Bad
 * input has to surface as a JsonSerializationException that points to the offending place, while
 * ObjectCopier reports an unregistered type as an argument error.
 */
#include "helper/SerializationManager.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "helper/ObjectCopier.h"
#include "helper/idle/BigRationalConverter.h"
#include "helper/idle/GrowingCurrencyData.h"
#include "helper/idle/RewardValueData.h"
#include "helper/serialization/JsonSerializationException.h"
#include "tests/helper/CultureCases.h"

namespace Vesk::Helper {
namespace {

using Idle::CurrencyData;
using Idle::GrowingCurrencyData;
using Idle::HugeNumber;
using Idle::PaidValueData;
using Idle::RewardValueData;
using Idle::ValueData;
using Mervane::Numerics::BigRational;

// A game's saved state with polymorphic fields, a collection and optional members.
class SavedState : public Serializable {
public:
    std::string name;
    // Declared as the base type; the stored $type decides which currency is created on reading.
    std::unique_ptr<CurrencyData> wallet;
    // Entries may be of different subclasses and may be null.
    std::vector<std::unique_ptr<ValueData>> boosts;
    std::vector<int> levels;
    std::optional<HugeNumber> bonus;
    BigRational ratio;

    void WriteFields(JsonWriter& writer) const override { Fields(*this, writer); }
    void ReadFields(JsonReader& reader) override { Fields(*this, reader); }

private:
    // One list of fields serves both directions: Self is const when writing and mutable when
    // reading. Names and order therefore cannot drift apart between the two, and a new member
    // needs adding just here.
    template <class Self, class Io>
    static void Fields(Self& self, Io& io) {
        io("name", self.name);
        io("wallet", self.wallet);
        io("boosts", self.boosts);
        io("levels", self.levels);
        io("bonus", self.bonus);
        io("ratio", self.ratio);
    }
};

// Serialisable in shape but never registered.
class Unregistered : public Serializable {
public:
    int count = 0;
    void WriteFields(JsonWriter& writer) const override { writer("count", count); }
    void ReadFields(JsonReader& reader) override { reader("count", count); }
};

// Floating-point members, which may hold values JSON numbers cannot.
class Measurements : public Serializable {
public:
    // A float and a double side by side, because the two widths are read and range-checked
    // separately.
    float ratio = 0.0f;
    double total = 0.0;
    void WriteFields(JsonWriter& writer) const override {
        writer("ratio", ratio);
        writer("total", total);
    }
    void ReadFields(JsonReader& reader) override {
        reader("ratio", ratio);
        reader("total", total);
    }
};

// Registration runs as these constants are initialised, before the tests start. The constants
// exist to trigger it.
const bool savedStateRegistered = TypeRegistry::Register<SavedState>("Tests.SavedState");
const bool measurementsRegistered = TypeRegistry::Register<Measurements>("Tests.Measurements");

std::unique_ptr<GrowingCurrencyData> Wallet() {
    auto wallet = std::make_unique<GrowingCurrencyData>();
    wallet->initialAmount = 250.5f;
    wallet->currencyType = Idle::CurrencyType::CASH;
    wallet->productionIncome.initialValue = 3.0f;
    wallet->productionIncome.valueFactor = 1.15f;
    wallet->productionIncome.valueFactorType = Idle::FactorType::Exponantial;
    wallet->productionIncome.initialUpgradeCost = 100.0f;
    wallet->productionIncome.upgradeCostFactor = 2.0f;
    wallet->productionIncome.upgradeCostFactorType = Idle::FactorType::Exponantial;
    // Init has to come before Upgrade, since it would otherwise undo the upgrade. The wallet ends
    // with an amount of 250.5, an income of 3 x 1.15 = 3.45 and an upgrade cost of 100 x 2 = 200,
    // the figures which later tests expect.
    wallet->Init();
    wallet->productionIncome.Upgrade();
    return wallet;
}

SavedState State() {
    SavedState state;
    state.name = "slot 1";
    state.wallet = Wallet();
    auto reward = std::make_unique<RewardValueData>();
    reward->currencyType = Idle::CurrencyType::MINT;
    reward->initialValue = 5.0f;
    reward->Init();
    state.boosts.push_back(std::move(reward));
    // The null entry checks that an empty slot keeps its place in the list.
    state.boosts.push_back(nullptr);
    state.levels = {3, 1, 4};
    state.bonus = HugeNumber(42);
    state.ratio = BigRational(25, 2);
    return state;
}

// A saved state whose wallet, a plain currency, has the given members.
std::string WalletJson(const std::string& members) {
    // The members are pasted in as raw JSON after a comma, so the argument must hold at least one
    // member and bring its own quotes and escapes.
    return R"({"$type": "Tests.SavedState", "wallet": {"$type": "Vesk.Helper.Idle.CurrencyData", )" + members + "}}";
}

// A saved state with one boost of the given idle type and members.
std::string BoostJson(const std::string& type, const std::string& members) {
    // Lists are stored as an object with a type name and a $values array, so the single boost
    // appears in error paths as $.boosts[0].
    return R"({"$type": "Tests.SavedState", "boosts": {"$type": "List<Vesk.Helper.Idle.ValueData>", "$values": [)"
           R"({"$type": "Vesk.Helper.Idle.)" +
           type + "\", " + members + "}]}}";
}

class SavedGame : public Testing::CultureTest {};

TEST_P(SavedGame, PolymorphicFieldsComeBackAsTheirRunTimeTypes) {
    // Without the registration the calls below would raise, so its absence is reported here first.
    ASSERT_TRUE(savedStateRegistered);
    const SavedState read =
        SerializationManager::DeserializeObject<SavedState>(SerializationManager::SerializeObject(State()));
    EXPECT_EQ(read.name, "slot 1");
    const auto* wallet = dynamic_cast<const GrowingCurrencyData*>(read.wallet.get());
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->currencyType, Idle::CurrencyType::CASH);
    // 501/2 is the amount of 250.5 set up in Wallet.
    EXPECT_TRUE(wallet->GetAmount().GetValue() == BigRational(501, 2));
    // 3.45 is the value after one upgrade; 3 here would mean that reading had started over from
    // the initial value.
    EXPECT_TRUE(wallet->productionIncome.GetRationalValue() == BigRational(345, 100));
    EXPECT_TRUE(wallet->productionIncome.GetUpgradeCost().IsEqual(HugeNumber(200)));
    EXPECT_EQ(wallet->productionIncome.valueFactor, 1.15f);
    // The source was at level 2, but the level is not stored, so the loaded income starts at 1
    // while keeping its upgraded value and price.
    EXPECT_EQ(wallet->productionIncome.Level(), 1);

    // Asserted and not merely expected, because the entries are indexed next.
    ASSERT_EQ(read.boosts.size(), 2u);
    const auto* reward = dynamic_cast<const RewardValueData*>(read.boosts[0].get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->currencyType, Idle::CurrencyType::MINT);
    EXPECT_TRUE(reward->GetValue().IsEqual(HugeNumber(5)));
    EXPECT_EQ(read.boosts[1], nullptr);
    EXPECT_EQ(read.levels, (std::vector<int>{3, 1, 4}));
    ASSERT_TRUE(read.bonus.has_value());
    EXPECT_TRUE(read.bonus->IsEqual(HugeNumber(42)));
    EXPECT_TRUE(read.ratio == BigRational(25, 2));
}

TEST_P(SavedGame, CollectionsAreWrappedWithTheirTypeName) {
    const Json json = Json::parse(SerializationManager::SerializeObject(State()));
    EXPECT_EQ(json["$type"], "Tests.SavedState");
    EXPECT_EQ(json["levels"]["$type"], "List<Int32>");
    EXPECT_EQ(json["levels"]["$values"], Json::parse("[3,1,4]"));
    // The list names its declared element type, while each non-null entry names its own class. The
    // reader needs both: one to check the list, the other to create the object.
    EXPECT_EQ(json["boosts"]["$type"], "List<Vesk.Helper.Idle.ValueData>");
    EXPECT_EQ(json["boosts"]["$values"][0]["$type"], "Vesk.Helper.Idle.RewardValueData");
    EXPECT_TRUE(json["boosts"]["$values"][1].is_null());
    EXPECT_EQ(json["wallet"]["$type"], "Vesk.Helper.Idle.GrowingCurrencyData");
}

AC_CULTURE_CASES(SavedGame);

TEST(SerializationManager, BadTextRaisesAClearError) {
    struct Case {
        const char* name;
        std::string json;
        // A part of the message that must appear: the JSON path of the bad member, the refused
        // type name or the parser's own words.
        std::string mentions;
    };
    // The rows go from broken syntax over type names to single values. Registered types are
    // refused too where they do not fit, such as a ValueData in the wallet field. For numbers,
    // 4294967296 is 2^32 and exceeds an Int32, 1e300 fits a double but not a float, and 1e400 fits
    // neither and already fails in the parser. Long texts are quoted by their first 40 characters
    // followed by dots, so 1000 letters do not flood the message.
    const Case cases[] = {
        {"not JSON", R"({"$type": "Tests.SavedState", )", "byte"},
        {"no type name", R"({"name": "x"})", "$type"},
        {"unregistered root", R"({"$type": "System.Diagnostics.Process"})", "System.Diagnostics.Process"},
        {"another registered root", R"({"$type": "Vesk.Helper.Idle.CurrencyData"})", "Vesk.Helper.Idle.CurrencyData"},
        {"unregistered field type", R"({"$type": "Tests.SavedState", "wallet": {"$type": "Evil.Payload"}})",
         "Evil.Payload"},
        {"field of an unrelated type",
         R"({"$type": "Tests.SavedState", "wallet": {"$type": "Vesk.Helper.Idle.ValueData"}})",
         "Vesk.Helper.Idle.ValueData"},
        {"member of the wrong kind",
         R"({"$type": "Tests.SavedState", "wallet": {"$type": "Vesk.Helper.Idle.CurrencyData", "initialAmount": "ten"}})",
         "$.wallet.initialAmount"},
        {"collection without its wrapper", R"({"$type": "Tests.SavedState", "levels": [1, 2]})", "$.levels"},
        {"collection of another type",
         R"({"$type": "Tests.SavedState", "levels": {"$type": "List<String>", "$values": []}})", "List<String>"},
        {"integer out of range",
         R"({"$type": "Tests.SavedState", "levels": {"$type": "List<Int32>", "$values": [4294967296]}})",
         "$.levels[0]"},
        {"amount not a string", R"({"$type": "Tests.SavedState", "bonus": 12})", "$.bonus"},
        {"currency beyond its values", WalletJson(R"("currencyType": 987654)"), "$.wallet.currencyType"},
        {"currency below its values", WalletJson(R"("currencyType": -1)"), "$.wallet.currencyType"},
        {"currency as a huge integer", WalletJson(R"("currencyType": 18446744073709551615)"), "$.wallet.currencyType"},
        {"factor type beyond its values", BoostJson("ValueData", R"("valueFactorType": 2)"),
         "$.boosts[0].valueFactorType"},
        {"reward type beyond its values", BoostJson("RewardValueData", R"("rewardType": 1)"), "$.boosts[0].rewardType"},
        {"float beyond a float's range", WalletJson(R"("initialAmount": 1e300)"), "$.wallet.initialAmount"},
        {"float below a float's range", BoostJson("ValueData", R"("valueFactor": -3.5e38)"), "$.boosts[0].valueFactor"},
        {"number beyond a double's range", WalletJson(R"("initialAmount": 1e400)"), "1e400"},
        {"integer beyond a double's range", WalletJson(R"("initialAmount": 1)" + std::string(400, '0')),
         "number overflow"},
        {"empty amount", WalletJson(R"("amount": "")"), "$.wallet.amount"},
        {"amount with trailing letters", WalletJson(R"("amount": "12abc")"),
         R"($.wallet.amount: expected a huge number, found "12abc")"},
        {"long amount quoted short", WalletJson(R"("amount": ")" + std::string(1000, 'z') + "\""),
         "found \"" + std::string(40, 'z') + "...\""},
        {"price with trailing letters", BoostJson("PaidValueData", R"("upgradeCost": "1x")"),
         "$.boosts[0].upgradeCost"},
        {"optional amount with trailing letters", R"({"$type": "Tests.SavedState", "bonus": "12abc"})", "$.bonus"},
        {"rational that is not a number", R"({"$type": "Tests.SavedState", "ratio": {"rationalValue": "x"}})",
         "$.ratio"},
        {"rational beyond a double", R"({"$type": "Tests.SavedState", "ratio": {"n": 1e300}})", "$.ratio"},
    };
    for (const Case& c : cases) {
        // The specific handler stands first because handlers are tried in order. Another exception
        // type counts as a failure even though the input was refused, since callers rely on a
        // single kind of error.
        try {
            SerializationManager::DeserializeObject<SavedState>(c.json);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const JsonSerializationException& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << c.name << ": " << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << c.name << ": another kind of error: " << error.what();
        }
    }
}

TEST(SerializationManager, ValuesAtTheEdgesOfTheirRangesLoad) {
    // Counterparts to the refused values above: currency type 6 is accepted, and -3.4028235e38 is
    // the lowest finite float, where -3.5e38 was out of range.
    const SavedState state = SerializationManager::DeserializeObject<SavedState>(
        WalletJson(R"("currencyType": 6, "initialAmount": -3.4028235e38, "amount": "0")"));
    EXPECT_EQ(state.wallet->currencyType, Idle::CurrencyType::TYPE3);
    EXPECT_EQ(state.wallet->initialAmount, -3.4028235e38f);
    const SavedState boosted = SerializationManager::DeserializeObject<SavedState>(BoostJson(
        "RewardValueData", R"("valueFactorType": 1, "rewardType": 0, "currencyType": 0, "valueFactor": 1e-45)"));
    // The cast is unchecked and relies on the type name given in the JSON; at() raises if the list
    // came back empty.
    const auto& reward = static_cast<const RewardValueData&>(*boosted.boosts.at(0));
    EXPECT_EQ(reward.valueFactorType, Idle::FactorType::Exponantial);
    // 1e-45 rounds to the smallest positive float. A very small value must load and not be taken
    // for out of range or become zero.
    EXPECT_EQ(reward.valueFactor, 1e-45f);
}

// JSON has no number for these values, so they are stored as strings, for the float as for the
// double.
TEST(SerializationManager, InfinitiesAndNaNRoundTripAsNamedStrings) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
    } cases[] = {{kInfinity, "Infinity"}, {-kInfinity, "-Infinity"}, {std::nan(""), "NaN"}};
    for (const auto& c : cases) {
        // Adds the case's name to failures, which would otherwise look the same for the three
        // values.
        SCOPED_TRACE(c.text);
        Measurements written;
        written.ratio = static_cast<float>(c.value);
        written.total = c.value;
        const std::string text = SerializationManager::SerializeObject(written);
        const Json json = Json::parse(text);
        EXPECT_EQ(json["ratio"], c.text);
        EXPECT_EQ(json["total"], c.text);
        const Measurements read = SerializationManager::DeserializeObject<Measurements>(text);
        // NaN is unequal to itself, so an equality check would fail even after a correct round
        // trip.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(read.ratio));
            EXPECT_TRUE(std::isnan(read.total));
        } else {
            EXPECT_EQ(read.ratio, static_cast<float>(c.value));
            EXPECT_EQ(read.total, c.value);
        }
    }
    // The names are matched with their exact case: a lower-case infinity is just a string in a
    // numeric member, and is refused.
    EXPECT_THROW(SerializationManager::DeserializeObject<Measurements>(
                     R"({"$type": "Tests.Measurements", "ratio": "infinity", "total": 1})"),
                 JsonSerializationException);
}

TEST(SerializationManager, WritingAnUnregisteredTypeRaises) {
    // The missing name is detected on writing, before there is a text that could not be read back.
    EXPECT_THROW(SerializationManager::SerializeObject(Unregistered()), JsonSerializationException);
}

TEST(ObjectCopier, CloneOfAnUnregisteredTypeRaisesAnArgumentError) {
    const Unregistered source;
    // The type is checked before the pointer: a null source of an unregistered type raises as
    // well, instead of giving back null as it does for a registered type.
    for (bool absent : {false, true}) {
        try {
            if (absent)
                ObjectCopier::Clone(static_cast<const Unregistered*>(nullptr));
            else
                ObjectCopier::Clone(source);
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentException& error) {
            EXPECT_STREQ(error.what(), "The type must be serializable.");
            // The parameter name is kept apart from the message, so what() has to equal the plain
            // sentence.
            EXPECT_EQ(error.ParamName(), "source");
        }
    }
}

TEST(ObjectCopier, CloneOfAnAbsentSourceIsAbsent) {
    // For a registered type a null source is not an error and yields a null copy.
    EXPECT_EQ(ObjectCopier::Clone(static_cast<const CurrencyData*>(nullptr)), nullptr);
}

TEST(ObjectCopier, ClonesAreDeepAndKeepTheirRunTimeType) {
    const std::unique_ptr<CurrencyData> source = Wallet();
    const std::unique_ptr<CurrencyData> copy = ObjectCopier::Clone(source);
    auto* growing = dynamic_cast<GrowingCurrencyData*>(copy.get());
    ASSERT_NE(growing, nullptr);
    // Gain and Upgrade change both the amount and the nested income of the copy. If either were
    // shared, the source would no longer show 250.5 and a cost of 200.
    growing->Gain(HugeNumber(1000));
    growing->Upgrade();
    const auto& original = static_cast<const GrowingCurrencyData&>(*source);
    EXPECT_TRUE(original.GetAmount().GetValue() == BigRational(501, 2));
    EXPECT_TRUE(original.productionIncome.GetUpgradeCost().IsEqual(HugeNumber(200)));

    SavedState state = State();
    const std::unique_ptr<SavedState> stateCopy = ObjectCopier::Clone(state);
    // The same check one level further out: a list and an owned wallet inside the copied state
    // must be separate from those of the original.
    stateCopy->levels.push_back(9);
    static_cast<GrowingCurrencyData&>(*stateCopy->wallet).Spend(HugeNumber(1));
    EXPECT_EQ(state.levels.size(), 3u);
    EXPECT_TRUE(state.wallet->GetAmount().GetValue() == BigRational(501, 2));
}

TEST(ObjectCopier, CloneOfASubclassHeldByItsBaseKeepsTheSubclass) {
    const std::unique_ptr<GrowingCurrencyData> source = Wallet();
    // Clone sees just the base type here, so the copy's class has to come from the object itself
    // and not from the declared type.
    const CurrencyData& held = *source;
    const std::unique_ptr<CurrencyData> copy = ObjectCopier::Clone(held);
    auto* growing = dynamic_cast<GrowingCurrencyData*>(copy.get());
    ASSERT_NE(growing, nullptr);
    // A copy of the right class could still be the source itself, so the addresses are compared
    // too.
    EXPECT_NE(growing, source.get());
    EXPECT_TRUE(growing->GetAmount().GetValue() == BigRational(501, 2));
    EXPECT_TRUE(growing->productionIncome.GetUpgradeCost().IsEqual(HugeNumber(200)));
    growing->Spend(HugeNumber(1));
    EXPECT_TRUE(source->GetAmount().GetValue() == BigRational(501, 2));
}

}  // namespace
}  // namespace Vesk::Helper
