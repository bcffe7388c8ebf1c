// Every scene and template file the game ships is in the form the stream reader takes, and reads
// the same as a whole document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/EngineServices.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneDocumentReader.h"
#include "engine/scene/SceneFileStreamReader.h"

namespace {

TEST(ShippedSceneFilesTest, EachReadsInOnePassAsTheDocumentReaderReadsIt) {
    // The project's layer names.
    Engine::EngineServices::Install();
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& item :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(AC_ASSETS_DIR) / folder)) {
            if (item.path().extension() != ".json") continue;
            SCOPED_TRACE(item.path().string());
            std::ifstream in(item.path());
            std::stringstream text;
            text << in.rdbuf();
            const auto streamed = Engine::SceneFileStreamReader::Read(text.str());
            ASSERT_TRUE(streamed.has_value());
            EXPECT_EQ(*streamed, Engine::SceneDocumentReader::Read(item.path().string(), text.str()));
            ++files;
        }
    }
    EXPECT_GT(files, 0);
    Engine::Layers::ResetNames();
}

}  // namespace
