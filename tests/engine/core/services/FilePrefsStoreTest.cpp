/*
 * Exercises the preferences store against real folders: what it writes and reads back, what it
 * does with files it cannot accept, and how it behaves when a save is cut short or a second
 * process uses the same folder. Loading happens in the constructor, so the tests first prepare the
 * folder, then start a LogCapture, then build the store. Save returns false both when there is
 * nothing to write and when writing fails, so the log tells the two apart. Tests that need a
 * process to die or to compete fork a child and judge it by its exit status.
 */
#include "engine/core/FilePrefsStore.h"

#include <signal.h>
#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/LogCapture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that contents compare byte for byte. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. Existing
// content is replaced.
void WriteFile(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// Directory iteration has no fixed order, so the names are sorted to compare with a plain list.
std::vector<std::string> FolderContents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets its own folder, so files left by one do not reach another.
class FilePrefsStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / FilePrefsStore::kFileName; }

    Testing::TempFolder folder_;
};

TEST_F(FilePrefsStoreTest, EveryKeyAndValueSurvivesAReload) {
    struct Entry {
        std::string key;
        PrefValue value;
    };
    // Covers the ends of the int and float ranges, keys that look like paths, bytes that are not
    // UTF-8, an empty key and infinities, which JSON numbers cannot express. The strings with a
    // NUL inside give their length, 7 and 9, because the conversion from a literal would stop at
    // the NUL.
    const std::vector<Entry> entries = {
        {"HCLevel", INT_MAX},
        {"min", INT_MIN},
        {"LANGUAGE", std::string("Türkçe \"quoted\"\n")},
        {"../../etc/x", 1},
        {"a/b", 2},
        {"/abs", 3},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"\xff\xfe not utf-8", std::string("\xc3\x28 bad")},
        {"", std::string()},
        {"tenth", 0.1f},
        {"tiny", 1e-45f},
        {"big", -3.4028235e38f},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"negative infinite", -std::numeric_limits<float>::infinity()},
    };
    {
        // The inner scope ends this store before the next one is built, so the values below come
        // from the file.
        FilePrefsStore store(folder_.Path());
        for (const Entry& entry : entries) store.Set(entry.key, entry.value);
        // Kept out of the list because NaN is unequal to itself, so the comparison in the loop
        // would fail.
        store.Set("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Save());
    }
    FilePrefsStore reloaded(folder_.Path());
    for (const Entry& entry : entries) {
        const PrefValue* value = reloaded.Find(entry.key);
        ASSERT_NE(value, nullptr) << entry.key;
        EXPECT_EQ(*value, entry.value) << entry.key;
    }
    const PrefValue* nan = reloaded.Find("nan");
    ASSERT_TRUE(nan != nullptr && std::holds_alternative<float>(*nan));
    EXPECT_TRUE(std::isnan(std::get<float>(*nan)));
    // Keys never become paths: the folder holds the one file and nothing else.
    EXPECT_EQ(FolderContents(folder_.Path()), (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));
    EXPECT_FALSE(reloaded.Save());  // a fresh load has no unsaved changes
}

TEST_F(FilePrefsStoreTest, CleanSaveDoesNotTouchTheFile) {
    FilePrefsStore store(folder_.Path());
    store.Set("SFX", 1);
    ASSERT_TRUE(store.Save());
    // With the file gone, a write by the second Save would show, because the file would come back.
    fs::remove(File());
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(FilePrefsStoreTest, MissingFolderIsCreatedOnSave) {
    const fs::path nested = folder_.Path() / "new" / "deeper";
    FilePrefsStore store(nested);
    store.Set("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(nested / FilePrefsStore::kFileName));
}

TEST_F(FilePrefsStoreTest, DamagedFileIsMovedAsideReportedAndTheStoreStartsEmpty) {
    // Besides broken JSON, the list holds well-formed files with a wrong shape and numbers that do
    // not fit: 4294967296 is 2^32 and would become 0 if cut to 32 bits, 18446744073709551615 would
    // become -1, and 1e300 is beyond the float range. The last one has a raw byte that is not
    // valid UTF-8.
    const std::vector<std::string> damaged = {
        "",
        "not json at all",
        "{\"version\":1,\"entries\":[",
        "[1,2,3]",
        "{\"entries\":[]}",
        "{\"version\":2,\"entries\":[]}",
        "{\"version\":1,\"entries\":{}}",
        "{\"version\":1,\"entries\":[{\"key\":\"a\"}]}",
        "{\"version\":1,\"entries\":[{\"int\":1}]}",
        "{\"version\":1,\"entries\":[{\"key\":\"a\",\"int\":1.5}]}",
        "{\"version\":1,\"entries\":[{\"key\":\"a\",\"int\":4294967296}]}",
        "{\"version\":1,\"entries\":[{\"key\":\"a\",\"int\":18446744073709551615}]}",
        "{\"version\":1,\"entries\":[{\"key\":\"a\",\"float\":1e300}]}",
        "{\"version\":1,\"entries\":[{\"key_hex\":\"zz\",\"int\":1}]}",
        "{\"version\":1,\"entries\":[{\"key\":\"a\",\"string\":7}]}",
        "{\"version\":1,\"entries\":[{\"key\":\"\xff\",\"int\":1}]}",
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        // A fresh folder for each content keeps the number of the set-aside copy at 1.
        Testing::TempFolder folder;
        const fs::path file = folder.Path() / FilePrefsStore::kFileName;
        WriteFile(file, content);

        // Has to exist before the store, because the constructor does the loading and the
        // reporting.
        LogCapture capture;
        FilePrefsStore store(folder.Path());
        // Several of the contents name the key "a"; none of their entries may be taken over in
        // part.
        EXPECT_EQ(store.Find("a"), nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.damaged-1"), content);
    }
}

TEST_F(FilePrefsStoreTest, EachDamagedFileKeepsItsOwnCopy) {
    LogCapture capture;
    for (const char* content : {"first", "second"}) {
        WriteFile(File(), content);
        // Built for the effect of its constructor, which moves the file aside. It ends with each
        // pass, before the next damaged file is written.
        FilePrefsStore store(folder_.Path());
    }
    EXPECT_EQ(ReadFile(folder_.Path() / "prefs.json.damaged-1"), "first");
    EXPECT_EQ(ReadFile(folder_.Path() / "prefs.json.damaged-2"), "second");

    // Both damaged files have been moved away, so this store starts empty and can save in the
    // usual place.
    FilePrefsStore store(folder_.Path());
    store.Set("HCLevel", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(*FilePrefsStore(folder_.Path()).Find("HCLevel"), PrefValue(1));
}

TEST_F(FilePrefsStoreTest, FailedSaveIsReportedAndKeepsTheChanges) {
    // A regular file at the folder's path makes creating the folder fail whatever the user's
    // permissions are.
    const fs::path blocked = folder_.Path() / "blocked";
    WriteFile(blocked, "a file where the folder should be");
    FilePrefsStore store(blocked);
    store.Set("HCLevel", 5);
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, (blocked / "prefs.json").string()));
    // A failed save must leave the changes marked as unsaved. Otherwise this call would also
    // return false, but without the second error counted below.
    EXPECT_FALSE(store.Save());  // still failing, still reported
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(*store.Find("HCLevel"), PrefValue(5));
}

// A save killed at each stage leaves a whole file: the old one before the rename, the new one
// after it.
TEST_F(FilePrefsStoreTest, SaveKilledPartWayLeavesTheLastSavedStateReadable) {
    // HalfWritten and Flushed come before the rename, so level 1 is expected; after Renamed it is
    // level 2.
    struct Case {
        FilePrefsStore::SaveStage killAt;
        int expectedLevel;
    };
    for (const Case c : {Case{FilePrefsStore::SaveStage::HalfWritten, 1}, Case{FilePrefsStore::SaveStage::Flushed, 1},
                         Case{FilePrefsStore::SaveStage::Renamed, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.killAt));
        Testing::TempFolder folder;
        {
            // This store must end before the fork, since a store that is still open keeps another
            // process from saving.
            FilePrefsStore store(folder.Path());
            store.Set("HCLevel", 1);
            // The two versions differ in length and letter, 4096 times a against 8192 times b, so
            // a cut or mixed file would not match either.
            store.Set("SAVED_DATA", std::string(4096, 'a'));
            ASSERT_TRUE(store.Save());
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePrefsStore store(folder.Path());
            store.Set("HCLevel", 2);
            store.Set("SAVED_DATA", std::string(8192, 'b'));
            // Runs inside Save at each stage. SIGKILL cannot be caught and runs no destructors, so
            // the child stops right there, as in a crash.
            store.SetSaveObserver([&](FilePrefsStore::SaveStage stage) {
                if (stage == c.killAt) ::kill(::getpid(), SIGKILL);
            });
            // Reached the end of Save without being killed: the child leaves with 0 and the
            // WIFSIGNALED check in the parent fails. _exit skips destructors, so the child does
            // not clean up the folder the parent still uses.
            store.Save();
            ::_exit(0);
        }
        int status = 0;
        // Waits until the child is gone, so that the folder is free and its files no longer
        // change.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        LogCapture capture;
        FilePrefsStore reloaded(folder.Path());
        // An interrupted save counts as normal: neither the leftover temporary file nor the kept
        // file is reported.
        EXPECT_EQ(capture.Entries().size(), 0u);
        ASSERT_NE(reloaded.Find("HCLevel"), nullptr);
        EXPECT_EQ(*reloaded.Find("HCLevel"), PrefValue(c.expectedLevel));
        const std::string& saved = std::get<std::string>(*reloaded.Find("SAVED_DATA"));
        EXPECT_EQ(saved, std::string(c.expectedLevel == 1 ? 4096 : 8192, c.expectedLevel == 1 ? 'a' : 'b'));

        // A leftover temporary file does not stop the next save.
        reloaded.Set("HCLevel", 3);
        ASSERT_TRUE(reloaded.Save());
        EXPECT_EQ(*FilePrefsStore(folder.Path()).Find("HCLevel"), PrefValue(3));
    }
}

// Whatever sits at the file's place that is not a small regular file is set aside without being
// followed, opened for long or read to its end; the store starts empty and saves a regular file.
TEST_F(FilePrefsStoreTest, HostileFileKindsAreRefusedWithoutHangingOrReadingThem) {
    // Valid content, so a refusal of the link to it is due to the link and not to what it holds.
    const std::string sound = R"({"version":1,"entries":[{"key":"a","int":1}]})";
    // make puts the odd file in place, and problem is a piece of text that the error must contain.
    // outside is a second path, used by the case that links to a file.
    struct Case {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& outside)> make;
        std::string problem;
    };
    const Case cases[] = {
        {"link to /dev/zero", [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); },
         "symbolic link"},
        {"link to a sound file",
         [&](const fs::path& file, const fs::path& outside) {
             WriteFile(outside, sound);
             fs::create_symlink(outside, file);
         },
         "symbolic link"},
        {"FIFO", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         "not a regular file"},
        {"folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); }, "not a regular file"},
        {"one byte over the limit",
         [](const fs::path& file, const fs::path&) {
             // One byte more than the limit; AFileAtTheLimitLoads checks the other side of the
             // boundary. The million brackets of the next case stay below 1048576, so they get
             // past the size check and test the depth check.
             WriteFile(file, std::string(FilePrefsStore::kMaxFileBytes + 1, ' '));
         },
         "larger than the limit of 1048576 bytes"},
        {"nested a million deep",
         [](const fs::path& file, const fs::path&) { WriteFile(file, std::string(1000000, '[')); }, "nests deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempFolder folder;
        const fs::path file = folder.Path() / FilePrefsStore::kFileName;
        const fs::path outside = folder.Path() / "outside.json";
        c.make(file, outside);
        // symlink_status describes the link itself and not its target. The same kind is expected
        // after the move, which shows that the entry was renamed and not copied.
        const auto kind = fs::symlink_status(file).type();

        LogCapture capture;
        FilePrefsStore store(folder.Path());
        EXPECT_EQ(store.Find("a"), nullptr);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.problem));
        EXPECT_EQ(fs::symlink_status(folder.Path() / "prefs.json.damaged-1").type(), kind) << "kept as it was";

        store.Set("b", 2);
        ASSERT_TRUE(store.Save());
        // Checked without following links, so a link left at this place would fail even if it
        // pointed to a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        // True just for the case that created the outside file.
        if (fs::exists(outside)) {
            EXPECT_EQ(ReadFile(outside), sound) << "a link's target is never written";
        }
    }
}

TEST_F(FilePrefsStoreTest, AFileAtTheLimitLoads) {
    const std::string head = R"({"version":1,"entries":[{"key":"a","string":")";
    const std::string tail = R"("}]})";
    // The filler takes up what head and tail leave, so the file is exactly kMaxFileBytes long and
    // the limit itself is still allowed.
    WriteFile(File(), head + std::string(FilePrefsStore::kMaxFileBytes - head.size() - tail.size(), 'x') + tail);
    LogCapture capture;
    FilePrefsStore store(folder_.Path());
    EXPECT_EQ(capture.Entries().size(), 0u);
    ASSERT_NE(store.Find("a"), nullptr);
}

TEST_F(FilePrefsStoreTest, ASaveOverTheLimitIsRefusedAndTheFileKept) {
    FilePrefsStore store(folder_.Path());
    store.Set("HCLevel", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadFile(File());
    // The value alone fills the limit, so the key and the JSON around it push the file over.
    store.Set("SAVED_DATA", std::string(FilePrefsStore::kMaxFileBytes, 'x'));
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "more than the limit"));
    // The size has to be checked before the old file is replaced.
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_NE(store.Find("SAVED_DATA"), nullptr) << "the change is kept";
}

// A link planted where a temporary file might go is never written through.
TEST_F(FilePrefsStoreTest, LinksAtTemporaryNamesAreNotFollowed) {
    const fs::path victim = folder_.Path() / "victim";
    WriteFile(victim, "precious");
    // Built before the link is planted, because a starting store removes leftover temporary files
    // and would take the link away before Save meets it.
    FilePrefsStore store(folder_.Path());
    fs::create_symlink(victim, folder_.Path() / "prefs.json.tmp");
    store.Set("HCLevel", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(*FilePrefsStore(folder_.Path()).Find("HCLevel"), PrefValue(4));
}

TEST_F(FilePrefsStoreTest, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextStart) {
    WriteFile(folder_.Path() / "prefs.json.tmp-0badf00d", "half a fi");
    WriteFile(folder_.Path() / "prefs.json.tmp", "old name");
    // Lacks the prefs.json prefix, so it belongs to something else and has to stay although it
    // looks like a temporary file.
    WriteFile(folder_.Path() / "notes.tmp-1", "someone else's");
    // Named like a leftover but pointing to the foreign file: the link must go and its target must
    // stay.
    fs::create_symlink(folder_.Path() / "notes.tmp-1", folder_.Path() / "prefs.json.tmp-link");
    FilePrefsStore store(folder_.Path());
    // The lock file is there because the store makes it on construction, without any save.
    EXPECT_EQ(FolderContents(folder_.Path()), (std::vector<std::string>{"notes.tmp-1", "prefs.json.lock"}));
    EXPECT_EQ(ReadFile(folder_.Path() / "notes.tmp-1"), "someone else's");
}

// A second running copy (here a child process) reads the preferences, is told that it cannot
// save, and leaves the first copy's file alone; once the first copy ends, saving works again.
TEST_F(FilePrefsStoreTest, ASecondRunningCopyIsWarnedAndDoesNotSave) {
    // Held by pointer so that the first copy can be ended in the middle of the test.
    auto first = std::make_unique<FilePrefsStore>(folder_.Path());
    first->Set("HCLevel", 1);
    ASSERT_TRUE(first->Save());
    // Written after the first store has started, since its own start would have removed it.
    WriteFile(folder_.Path() / "prefs.json.tmp-0badf00d", "the first copy's save in progress");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // A failed EXPECT in the child would be recorded in the child's memory and lost, so the four
    // findings are gathered and passed on as the exit status. _exit also keeps the child from
    // running the destructor of its inherited copy of first.
    if (child == 0) {
        LogCapture capture;
        FilePrefsStore second(folder_.Path());
        const bool warned = capture.Contains(LogLevel::Warning, "in use by another running copy");
        const bool read = second.Find("HCLevel") != nullptr && *second.Find("HCLevel") == PrefValue(1);
        second.Set("HCLevel", 9);
        const bool saved = second.Save();
        const bool toldSo = capture.Contains(LogLevel::Warning, "Not saving");
        ::_exit(warned && read && !saved && toldSo ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::exists(folder_.Path() / "prefs.json.tmp-0badf00d")) << "another copy's files are not removed";

    first->Set("HCLevel", 2);
    EXPECT_TRUE(first->Save());
    // A further store in the same process can read while first is still open, and it does not try
    // to save.
    EXPECT_EQ(*FilePrefsStore(folder_.Path()).Find("HCLevel"), PrefValue(2));
    // Ending the first copy frees the folder; without this the save by next would be refused.
    first.reset();

    FilePrefsStore next(folder_.Path());
    next.Set("HCLevel", 3);
    EXPECT_TRUE(next.Save());
    EXPECT_EQ(*FilePrefsStore(folder_.Path()).Find("HCLevel"), PrefValue(3));
}

TEST_F(FilePrefsStoreTest, ADamagedFileInUseByAnotherCopyStaysInPlace) {
    // Starts on an empty folder and holds it. The damaged file appears afterwards, so second is
    // the one that meets it.
    FilePrefsStore first(folder_.Path());
    WriteFile(File(), "not json");
    LogCapture capture;
    FilePrefsStore second(folder_.Path());
    // The error is still reported, but moving the file is left undone while another store holds
    // the folder, so the content must be unchanged and no numbered copy may exist.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "stays in place"));
    EXPECT_EQ(ReadFile(File()), "not json");
    EXPECT_FALSE(fs::exists(folder_.Path() / "prefs.json.damaged-1"));
}

}  // namespace
}  // namespace Engine
