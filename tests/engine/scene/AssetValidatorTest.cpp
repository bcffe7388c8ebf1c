/*
 * Runs the validator over a folder with faults and over one without, and compares its reports with
 * expected counts and messages. The errors come in a fixed order, the build list first, then
 * scenes, then templates, so the first test reads them by index. Validating loads scenes and
 * templates, yet it must leave no live objects, wake no jet and keep the resource root that was in
 * use.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/AssetRegistry.h"
#include "engine/core/Resources.h"
#include "engine/scene/AssetValidator.h"

namespace Engine::Testing {
namespace {

TEST_F(SceneTest, ValidatorReportsEveryBadFileWithItsLocationAndWakesNothing) {
    const auto report = AssetValidator::Validate(SceneTestData() / "bad");
    EXPECT_EQ(report.filesChecked, 10);
    // A wrong count ends the test here, because the indexing below could otherwise run past the
    // end of the errors.
    ASSERT_EQ(report.errors.size(), 8u);
    EXPECT_EQ(report.errors[0], "build.json: the scene \"Gone\" names a missing file \"scenes/Gone\"");
    EXPECT_EQ(report.errors[1],
              "scenes/BadPath.json: object \"x\" (X), component SceneTestRadar, field \"tracked\": \"x/hull\" looks "
              "inside the object \"x\", which places no template");
    EXPECT_EQ(report.errors[2],
              "scenes/Broken.json: object \"jet\" (Jet), component SceneTestJet, field \"mode\": expected one of "
              "Patrol, Attack, Flee, got 2");
    EXPECT_TRUE(report.errors[3].starts_with("templates/cycle/first.json: ")) << report.errors[3];
    EXPECT_NE(report.errors[3].find("the template needs itself"), std::string::npos) << report.errors[3];
    EXPECT_TRUE(report.errors[4].starts_with("templates/cycle/second.json: ")) << report.errors[4];
    EXPECT_EQ(report.errors[5],
              "templates/deep.json: object \"deep\" (Deep), component SceneTestRadar, field \"tracked\": the "
              "template \"plain\" placed as \"inner\" has no object with the id path \"Nope\"");
    EXPECT_NE(report.errors[6].find("(nest/a -> nest/b -> nest/a)"), std::string::npos) << report.errors[6];
    EXPECT_NE(report.errors[7].find("(nest/b -> nest/a -> nest/b)"), std::string::npos) << report.errors[7];
    EXPECT_TRUE(LiveObjects().empty());
    EXPECT_EQ(SceneTestJet::awakened, 0);
    // The assets folder in use is given back.
    EXPECT_EQ(Resources::Root(), SceneTestData() / "good");
}

TEST_F(SceneTest, ValidatorPassesAGoodFolder) {
    AssetRegistry::Register("afterburner", std::make_shared<SceneTestClip>());
    const auto report = AssetValidator::Validate(SceneTestData() / "good");
    EXPECT_EQ(report.filesChecked, 10);
    // Comparing whole vectors prints the unexpected messages on failure, which a check of the size
    // would not.
    EXPECT_EQ(report.errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace Engine::Testing
