// Behaviour every PrefsStore shares, run against each kind.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/FilePrefsStore.h"
#include "engine/core/MemoryPrefsStore.h"

namespace Engine {
namespace {

// One store implementation to test. The name becomes the suffix of the test names, and `make`
// builds a store that may use the given folder.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path&)> make;
};

// Each test gets its own folder and its own store, built by the factory of the current parameter.
class PrefsStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before the store: members are built in this order and destroyed in
    // reverse, so the folder exists for the store's whole life.
    Testing::TempFolder folder_;
    std::unique_ptr<PrefsStore> store_ = GetParam().make(folder_.Path());
};

TEST_P(PrefsStoreTest, SetReplacesValueAndType) {
    EXPECT_EQ(store_->Find("HCLevel"), nullptr);
    store_->Set("HCLevel", 3);
    ASSERT_NE(store_->Find("HCLevel"), nullptr);
    EXPECT_EQ(*store_->Find("HCLevel"), PrefValue(3));
    // Setting an existing key may change its type as well: the int 3 becomes a string, then a
    // float. Find is called again after each Set, so no older pointer is relied on.
    store_->Set("HCLevel", std::string("three"));
    EXPECT_EQ(*store_->Find("HCLevel"), PrefValue(std::string("three")));
    store_->Set("HCLevel", 0.5f);
    EXPECT_EQ(*store_->Find("HCLevel"), PrefValue(0.5f));
}

TEST_P(PrefsStoreTest, DeleteAndDeleteAll) {
    store_->Set("a", 1);
    store_->Set("b", 2);
    // Delete reports whether the key was there, so the second call returns false.
    EXPECT_TRUE(store_->Delete("a"));
    EXPECT_FALSE(store_->Delete("a"));
    EXPECT_EQ(store_->Find("a"), nullptr);
    EXPECT_NE(store_->Find("b"), nullptr);
    store_->DeleteAll();
    EXPECT_EQ(store_->Find("b"), nullptr);
}

// Save returns true only if there was a change to write, and then counts the store as unchanged. A
// new store therefore has nothing to save.
TEST_P(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
    EXPECT_FALSE(store_->Save());
    store_->Set("MUSIC", 1);
    EXPECT_TRUE(store_->Save());
    EXPECT_FALSE(store_->Save());
    store_->Set("MUSIC", 1);  // the same value is no change
    EXPECT_FALSE(store_->Save());
    EXPECT_FALSE(store_->Delete("missing"));
    EXPECT_FALSE(store_->Save());
    // Removing a stored key is a change. It also empties the store, which makes the DeleteAll
    // below a call without effect.
    store_->Delete("MUSIC");
    EXPECT_TRUE(store_->Save());
    store_->DeleteAll();  // already empty
    EXPECT_FALSE(store_->Save());
}

// Runs the three tests above once per kind, six in all, with names ending in /Memory or /File.
INSTANTIATE_TEST_SUITE_P(Kinds, PrefsStoreTest,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const std::filesystem::path&) -> std::unique_ptr<PrefsStore> {
                                                         // Nothing is kept on disk, so the folder goes
                                                         // unused.
                                                         return std::make_unique<MemoryPrefsStore>();
                                                     }},
                                           StoreKind{
                                               "File",
                                               [](const std::filesystem::path& folder) -> std::unique_ptr<PrefsStore> {
                                                   return std::make_unique<FilePrefsStore>(folder);
                                               }}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace Engine
