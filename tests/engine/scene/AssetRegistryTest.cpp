/*
 * Checks that the asset registry keeps the assets of different types apart and that a loader
 * supplies what was not registered by hand. The tests register under a name and compare the
 * pointers that Find returns, so an equal copy of the right asset would not pass.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/AssetRegistry.h"

namespace Engine::Testing {
namespace {

struct OtherAsset {};

TEST_F(SceneTest, AssetsAreFoundByNameWithinTheirType) {
    const auto clip = std::make_shared<SceneTestClip>(SceneTestClip{"boom"});
    AssetRegistry::Register("boom", clip);
    // The shared name must not replace the clip, which the first lookup below still expects.
    AssetRegistry::Register("boom", std::make_shared<OtherAsset>());
    EXPECT_EQ(AssetRegistry::Find<SceneTestClip>("boom"), clip);
    EXPECT_NE(AssetRegistry::Find<OtherAsset>("boom"), nullptr);
    EXPECT_EQ(AssetRegistry::Find<SceneTestClip>("Boom"), nullptr);
    EXPECT_EQ(AssetRegistry::Find<OtherAsset>("quiet"), nullptr);
}

TEST_F(SceneTest, ALoaderMakesEachNamedAssetOnceAndRegisteredAssetsComeFirst) {
    std::vector<std::string> asked;
    AssetRegistry::RegisterLoader<SceneTestClip>([&](std::string_view name) -> std::shared_ptr<SceneTestClip> {
        asked.emplace_back(name);
        return name == "missing" ? nullptr : std::make_shared<SceneTestClip>(SceneTestClip{std::string(name)});
    });
    const auto registered = std::make_shared<SceneTestClip>(SceneTestClip{"by hand"});
    AssetRegistry::Register("alarm", registered);

    const auto loaded = AssetRegistry::Find<SceneTestClip>("engine");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->label, "engine");
    EXPECT_EQ(AssetRegistry::Find<SceneTestClip>("engine"), loaded);
    EXPECT_EQ(AssetRegistry::Find<SceneTestClip>("alarm"), registered);
    EXPECT_EQ(AssetRegistry::Find<SceneTestClip>("missing"), nullptr);
    EXPECT_EQ(AssetRegistry::Find<SceneTestClip>("missing"), nullptr);
    // "alarm" is absent because a registered asset is found before the loader is asked. "engine"
    // appears once since its result is kept, while "missing" appears twice: a null result is not
    // remembered.
    EXPECT_EQ(asked, (std::vector<std::string>{"engine", "missing", "missing"}));
}

}  // namespace
}  // namespace Engine::Testing
