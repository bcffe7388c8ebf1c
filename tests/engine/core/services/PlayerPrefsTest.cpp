/*
 * Exercises the static PlayerPrefs calls through whichever store is installed with UseStore. The
 * fixture installs a new MemoryPrefsStore around each test, as the store is shared by the whole
 * process. Further tests read back the trace events that writes cause, and follow a value through
 * the default store to disk.
 */
#include "engine/core/PlayerPrefs.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/FilePrefsStore.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace Engine {
namespace {

using nlohmann::json;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // A new memory store keeps values from one test out of the next and away from the user's own
    // preferences.
    void SetUp() override { PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>()); }
    void TearDown() override {
        Trace::Close();
        PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
    }
};

// A key read as another type acts as if it were missing: nothing is converted, so GetInt("float",
// -1) gives -1 and not 2. Without a default, the results are 0, 0.0f and an empty string.
TEST_F(PlayerPrefsTest, GetsReturnTheValueOfTheirTypeOrTheDefault) {
    PlayerPrefs::SetInt("int", 7);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "en");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults given: -1, -1.5, "none".
    for (const Case& c : {Case{"int", 7, -1.5f, "none"}, Case{"float", -1, 2.5f, "none"},
                          Case{"string", -1, -1.5f, "en"}, Case{"missing", -1, -1.5f, "none"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "none"), c.asString);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
}

TEST_F(PlayerPrefsTest, HasKeyDeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("HCLevel", 2);
    PlayerPrefs::SetString("LANGUAGE", "tr");
    EXPECT_TRUE(PlayerPrefs::HasKey("HCLevel"));
    PlayerPrefs::DeleteKey("HCLevel");
    EXPECT_FALSE(PlayerPrefs::HasKey("HCLevel"));
    EXPECT_EQ(PlayerPrefs::GetInt("HCLevel"), 0);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("LANGUAGE"));
}

TEST_F(PlayerPrefsTest, WritesAndSavesAreTraced) {
    Time::Reset();
    std::ostringstream out;
    Trace::Open(out);
    PlayerPrefs::SetInt("HCLevel", 4);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("LANGUAGE", "de");
    PlayerPrefs::Save();
    PlayerPrefs::Save();  // nothing changed: no second event
    PlayerPrefs::DeleteKey("HCLevel");
    PlayerPrefs::DeleteAll();
    Trace::Close();

    std::vector<json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    // Seven calls give six events, because the second Save has nothing to write.
    ASSERT_EQ(lines.size(), 6u);
    // Takes the line by value, so erasing changes only a copy. Without `t` and `frame`, the
    // comparison covers just what the event itself says.
    const auto fields = [](json line) {
        for (const char* fixed : {"t", "frame"}) line.erase(fixed);
        return line;
    };
    EXPECT_EQ(fields(lines[0]), (json{{"event", "pref_set"}, {"key", "HCLevel"}, {"value", 4}}));
    // Compared with the double 0.1. The float 0.1f widened to double is about 0.1000000015 and
    // would not be equal, so the trace must write the short decimal form.
    EXPECT_EQ(fields(lines[1]), (json{{"event", "pref_set"}, {"key", "volume"}, {"value", 0.1}}));
    EXPECT_EQ(fields(lines[2]), (json{{"event", "pref_set"}, {"key", "LANGUAGE"}, {"value", "de"}}));
    EXPECT_EQ(fields(lines[3]), (json{{"event", "pref_save"}}));
    EXPECT_EQ(fields(lines[4]), (json{{"event", "pref_delete"}, {"key", "HCLevel"}}));
    EXPECT_EQ(fields(lines[5]), (json{{"event", "pref_delete_all"}}));
}

TEST_F(PlayerPrefsTest, DefaultStoreIsAFileInTheUserDataFolder) {
    Testing::TempFolder home;
    const std::filesystem::path data = home.Path() / "data";
    ::setenv("AIRCOMBAT_DATA_DIR", data.c_str(), 1);
    // A null store selects the default one. The environment variable is set first, so that the
    // store's folder resolves to `data`.
    PlayerPrefs::UseStore(nullptr);
    PlayerPrefs::SetInt("HCLevel", 9);
    PlayerPrefs::Save();
    ::unsetenv("AIRCOMBAT_DATA_DIR");

    // A second store on the same folder has only the disk to read from, which proves that Save
    // wrote the value.
    FilePrefsStore reopened(data);
    // Find returns a pointer, so a null result must end the test before the next line dereferences
    // it.
    ASSERT_NE(reopened.Find("HCLevel"), nullptr);
    EXPECT_EQ(*reopened.Find("HCLevel"), PrefValue(9));
}

}  // namespace
}  // namespace Engine
