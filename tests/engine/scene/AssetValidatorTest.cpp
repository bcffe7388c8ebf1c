#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetValidator.h"

namespace Engine::Testing {
namespace {

TEST_F(SceneTest, ValidatorReportsEveryBadFileWithItsLocationAndWakesNothing) {
    const auto report = AssetValidator::Validate(SceneTestData() / "bad");
    EXPECT_EQ(report.filesChecked, 5);
    ASSERT_EQ(report.errors.size(), 4u);
    EXPECT_EQ(report.errors[0], "build.json: the scene \"Gone\" names a missing file \"scenes/Gone\"");
    EXPECT_EQ(report.errors[1],
              "scenes/Broken.json: object \"jet\" (Jet), component SceneTestJet, field \"mode\": expected one of "
              "Patrol, Attack, Flee, got 2");
    EXPECT_TRUE(report.errors[2].starts_with("templates/cycle/first.json: ")) << report.errors[2];
    EXPECT_NE(report.errors[2].find("the template needs itself"), std::string::npos) << report.errors[2];
    EXPECT_TRUE(report.errors[3].starts_with("templates/cycle/second.json: ")) << report.errors[3];
    EXPECT_TRUE(LiveObjects().empty());
    EXPECT_EQ(SceneTestJet::awakened, 0);
    // The assets folder in use is given back.
    EXPECT_EQ(Resources::Root(), SceneTestData() / "good");
}

TEST_F(SceneTest, ValidatorPassesAGoodFolder) {
    AssetRegistry::Register("afterburner", std::make_shared<SceneTestClip>());
    const auto report = AssetValidator::Validate(SceneTestData() / "good");
    EXPECT_EQ(report.filesChecked, 5);
    EXPECT_EQ(report.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace Engine::Testing
