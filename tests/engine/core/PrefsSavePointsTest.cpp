/*
 * Checks when changed preferences reach the disk: on an explicit Save and on a scene load, but not
 * merely because a frame passes. Values are set through PlayerPrefs and read back through a
 * separate store opened on the same folder, so only what was really written is seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "CoreTestSupport.h"
#include "engine/core/FilePrefsStore.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "services/TempFolder.h"

namespace Engine::Testing {
namespace {

// Preferences in a file of a temporary folder; what a fresh store reads from it is what a run
// killed at that moment would find at its next start.
class PrefsSavePointsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PlayerPrefs::UseStore(std::make_unique<FilePrefsStore>(folder_.Path()));
    }
    void TearDown() override {
        // Replaces the file store while its folder still exists; folder_ is removed only with the
        // fixture.
        PlayerPrefs::UseStore(std::make_unique<MemoryPrefsStore>());
        CoreTest::TearDown();
    }

    // Opens a new store on each call to bypass values held in memory. It replaces the previous
    // store, so use a returned pointer before calling again.
    const PrefValue* Persisted(std::string_view key) {
        persisted_ = std::make_unique<FilePrefsStore>(folder_.Path());
        return persisted_->Find(key);
    }

private:
    TempFolder folder_;
    std::unique_ptr<FilePrefsStore> persisted_;
};

TEST_F(PrefsSavePointsTest, ASceneLoadSavesWhatChangedBeforeAndWhileTheSceneWoke) {
    SceneManager::AddScene({"Boot", nullptr});
    // Writes during the load itself, so the save has to come after this callback.
    SceneManager::AddScene({"Main", [] { PlayerPrefs::SetString("LANGUAGE", "TR"); }});
    PlayerPrefs::SetInt("HCLevel", 3);
    Runtime::Step();
    EXPECT_EQ(Persisted("HCLevel"), nullptr) << "nothing saves it yet";
    SceneManager::LoadScene("Main");
    Runtime::Step();
    ASSERT_NE(Persisted("HCLevel"), nullptr);
    EXPECT_EQ(*Persisted("HCLevel"), PrefValue(3));
    ASSERT_NE(Persisted("LANGUAGE"), nullptr);
    EXPECT_EQ(*Persisted("LANGUAGE"), PrefValue(std::string("TR")));
}

TEST_F(PrefsSavePointsTest, AnExplicitSaveWritesTheFile) {
    PlayerPrefs::SetInt("HCLevel", 5);
    EXPECT_EQ(Persisted("HCLevel"), nullptr);
    PlayerPrefs::Save();
    ASSERT_NE(Persisted("HCLevel"), nullptr);
    EXPECT_EQ(*Persisted("HCLevel"), PrefValue(5));
}

}  // namespace
}  // namespace Engine::Testing
