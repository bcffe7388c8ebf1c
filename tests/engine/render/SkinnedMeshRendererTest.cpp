/*
 * Checks that blend shape weights move a renderer's vertices without touching the shared mesh.
 * Weights run in percent: each shape's offsets are scaled by weight / 100 and added to the base
 * vertices, and MorphVersion rises when a weight changes the result. A mesh has to be set before
 * weights can take hold, and clones share that mesh while keeping weights and material of their
 * own.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine::Testing {
namespace {

using SkinnedMeshRendererTest = RenderTest;

// Each shape moves a single, different vertex: eyeClose pulls vertex 2 down by 1 and smile pushes
// vertex 1 right by 1. A test can therefore tell from one vertex which weight was applied.
std::shared_ptr<Mesh> MakeFace() {
    auto mesh = std::make_shared<Mesh>("face");
    mesh->SetGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {}, {0, 2, 1});
    mesh->AddBlendShape({"eyeClose", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}}, {}});
    mesh->AddBlendShape({"smile", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, {}});
    return mesh;
}

TEST_F(SkinnedMeshRendererTest, WeightsMorphTheMesh) {
    auto& renderer = GameObject::Create("Face").AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(MakeFace());
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 0.0f);
    EXPECT_THAT(renderer.MorphedVertices()[2], IsNear(Vector3{0, 1, 0}, 1e-6f));
    const auto before = renderer.MorphVersion();
    renderer.SetBlendShapeWeight(renderer.SharedMesh()->GetBlendShapeIndex("eyeClose"), 100.0f);
    EXPECT_GT(renderer.MorphVersion(), before);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 100.0f);
    EXPECT_THAT(renderer.MorphedVertices()[2], IsNear(Vector3{0, 0, 0}, 1e-6f));
    renderer.SetBlendShapeWeight(1, 50.0f);
    // Half of smile's offset is added to the base: 1 + 0.5 * 1 = 1.5. The full eyeClose weight is
    // still set, but has no offset for this vertex.
    EXPECT_THAT(renderer.MorphedVertices()[1], IsNear(Vector3{1.5f, 0, 0}, 1e-6f));
}

TEST_F(SkinnedMeshRendererTest, IndicesWithoutABlendShapeAreIgnored) {
    auto& renderer = GameObject::Create("Face").AddComponent<SkinnedMeshRenderer>();
    renderer.SetBlendShapeWeight(0, 100.0f);  // no mesh yet
    renderer.SetSharedMesh(MakeFace());
    // Taken after the mesh is set, so that only the bad indices below could raise it. The face has
    // shapes 0 and 1, which makes 2 the first index past the end.
    const auto before = renderer.MorphVersion();
    for (const int index : {-1, 2, 99}) {
        renderer.SetBlendShapeWeight(index, 100.0f);
        EXPECT_EQ(renderer.GetBlendShapeWeight(index), 0.0f) << index;
    }
    EXPECT_EQ(renderer.MorphVersion(), before);
    // Vertex 2 at its base height also shows that the weight of 100 given before there was a mesh
    // was not kept for later.
    EXPECT_THAT(renderer.MorphedVertices()[2], IsNear(Vector3{0, 1, 0}, 1e-6f));
}

TEST_F(SkinnedMeshRendererTest, ClonesShareTheMeshAndCopyTheWeightsAndMaterial) {
    GameObject& original = GameObject::Create("Face");
    auto& renderer = original.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(MakeFace());
    renderer.SetBlendShapeWeight(1, 40.0f);
    renderer.GetMaterial().SetColor(Color::Green());
    renderer.SetSortingOrder(3);
    auto* copy = Object::Instantiate(original).GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(copy, nullptr);
    SkinnedMeshRenderer& clone = *copy;
    // Compares pointers: the clone uses the very same mesh, not an equal copy.
    EXPECT_EQ(clone.SharedMesh(), renderer.SharedMesh());
    EXPECT_EQ(clone.GetBlendShapeWeight(1), 40.0f);
    EXPECT_EQ(clone.GetMaterial().Color(), Color::Green());
    EXPECT_EQ(clone.SortingOrder(), 3);
    clone.GetMaterial().SetColor(Color::Blue());  // each renderer owns its material
    EXPECT_EQ(renderer.GetMaterial().Color(), Color::Green());
}

}  // namespace
}  // namespace Engine::Testing
