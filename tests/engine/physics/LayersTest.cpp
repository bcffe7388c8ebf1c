/*
 * Tests the table that links layer names to numbers and the bit masks built from those names. A
 * layer number is the position of its bit in a 32-bit mask, so valid numbers run from 0 to 31. The
 * names are static state shared by all tests, which is why the fixture restores them after each
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "engine/physics/Layers.h"

namespace Engine {
namespace {

class LayersTest : public ::testing::Test {
protected:
    void TearDown() override { Layers::ResetNames(); }
};

TEST_F(LayersTest, NamesAndNumbersMapBothWays) {
    Layers::SetLayerName(8, "MousePlane");
    struct Case {
        const char* name;
        int layer;
    };
    // Lookup is case-sensitive, so "mouseplane" is not found, and an unknown name gives -1 instead
    // of an exception.
    for (const Case& c : {Case{"Default", 0}, Case{"Ignore Raycast", 2}, Case{"MousePlane", 8}, Case{"mouseplane", -1},
                          Case{"", -1}, Case{"Nothing", -1}}) {
        EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
        if (c.layer >= 0) {
            EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
        }
    }
    EXPECT_EQ(Layers::LayerToName(1), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
}

TEST_F(LayersTest, MasksFromNamesSkipUnknownOnes) {
    Layers::SetLayerName(8, "MousePlane");
    Layers::SetLayerName(31, "Last");
    EXPECT_EQ(Layers::GetMask({"Default"}), 1u);
    EXPECT_EQ(Layers::GetMask({"MousePlane", "Ignore Raycast"}), (1u << 8) | (1u << 2));
    // The unknown name adds no bit and does not spoil the rest of the mask.
    EXPECT_EQ(Layers::GetMask({"Last", "Unknown"}), 1u << 31);
    // A repeated name must set its bit once: 256 | 1 = 257, where adding the values would give
    // 513.
    const std::vector<std::string> names = {"MousePlane", "Default", "MousePlane"};
    EXPECT_EQ(Layers::GetMask(names), (1u << 8) | 1u);
    EXPECT_EQ(Layers::GetMask(std::vector<std::string>{}), 0u);
    EXPECT_FALSE(Layers::Contains(Layers::DefaultRaycastLayers, Layers::IgnoreRaycast));
    EXPECT_TRUE(Layers::Contains(Layers::DefaultRaycastLayers, 31));
}

TEST_F(LayersTest, RenamingKeepsNamesUnique) {
    Layers::SetLayerName(8, "Enemy");
    // A name may belong to one layer at a time, so a second layer asking for it is refused.
    EXPECT_THROW(Layers::SetLayerName(9, "Enemy"), Base::ArgumentException);
    EXPECT_THROW(Layers::SetLayerName(32, "Far"), Base::ArgumentOutOfRangeException);
    // Giving a layer the name it already has is not a duplicate and must not throw.
    Layers::SetLayerName(8, "Enemy");
    Layers::SetLayerName(8, "");
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
    // Layer 9 was refused this name above. It is accepted now because no layer holds it any more,
    // as the -1 shows.
    Layers::SetLayerName(9, "Enemy");
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 9);
}

}  // namespace
}  // namespace Engine
