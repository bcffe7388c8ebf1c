/*
 * Looks up text resources by name, without an extension, in a small asset tree built for each
 * test. The fixture points the process-wide root at that tree and puts the old root back
 * afterwards. Names that could lead out of the root must be refused with a warning.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/LogCapture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = Resources::Root();
        fs::create_directories(assets_.Path() / "root" / "ui");
        Write("root/ui/strings.csv", "csv");
        Write("root/ui/strings.json", "json");
        Write("root/level.xml", "xml");
        // An empty file must load as an empty text, which differs from the missing value of an
        // unknown name.
        Write("root/empty.txt", "");
        // A real file beside the root, so a lookup that climbed out would find something.
        Write("secret.txt", "outside the root");
        Resources::SetRoot(assets_.Path() / "root");
    }
    void TearDown() override { Resources::SetRoot(previousRoot_); }

    void Write(const std::string& relative, const std::string& content) {
        // The stream is a temporary, closed at the end of the statement, so the content is on file
        // before a test reads it. The folder must already exist.
        std::ofstream(assets_.Path() / relative, std::ios::binary) << content;
    }

    Testing::TempFolder assets_;
    fs::path previousRoot_;
};

TEST_F(ResourcesTest, FindsTheFirstExtensionInOrder) {
    EXPECT_EQ(Resources::LoadText("ui/strings"), "csv");
    EXPECT_EQ(Resources::LoadText("level"), "xml");
    EXPECT_EQ(Resources::LoadText("empty"), "");
    EXPECT_TRUE(Resources::Exists("ui/strings"));
    EXPECT_FALSE(Resources::LoadText("ui/missing").has_value());
    EXPECT_FALSE(Resources::Exists("ui"));  // a folder is not a resource
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot) {
    for (const std::string& path :
         {std::string("../secret"), std::string("ui/../../secret"), std::string(".."), std::string("/etc/passwd"),
          std::string("ui\\..\\..\\secret"), std::string("ui/strings\0/../../secret", 23), std::string("")}) {
        SCOPED_TRACE(path);
        LogCapture capture;
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_FALSE(Resources::Exists(path));
        // The capture is new for each path, so the two warnings come from the two calls above.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    }
}

// Two dots are refused as a whole path part, not as the start of a longer name.
TEST_F(ResourcesTest, DotsInsideNamesAreFine) {
    Write("root/..hidden.txt", "dots");
    EXPECT_EQ(Resources::LoadText("..hidden"), "dots");
}

// Uses no fixture, because ResourcesTest would replace the root being checked.
TEST(ResourcesDefaultRootTest, IsTheBuildsAssetsFolder) { EXPECT_EQ(Resources::Root(), fs::path(AC_ASSETS_DIR)); }

}  // namespace
}  // namespace Engine
