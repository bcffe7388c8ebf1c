/*
 * Checks mesh data on the CPU, with no GL context. MeshBuilder collects shapes and Build turns
 * them into a Mesh, whose normals, colours and bounds are then compared with values worked out by
 * hand. Further tests cover the checks in SetGeometry, the mixing of blend shapes, and the sharing
 * of the ready-made meshes.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ProceduralMeshes.h"
#include "tests/engine/math/MathMatchers.h"

namespace Engine {
namespace {

// Every face of a convex shape centred on `center` has its normal pointing away from the centre.
void ExpectNormalsPointOutwards(const Mesh& mesh, Vector3 center) {
    const auto& vertices = mesh.Vertices();
    const auto& triangles = mesh.Triangles();
    // Without this an empty mesh would pass, since the loop below would not run.
    ASSERT_FALSE(triangles.empty());
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vector3 centroid =
            (vertices[triangles[i]] + vertices[triangles[i + 1]] + vertices[triangles[i + 2]]) / 3.0f;
        // A positive dot product means less than 90 degrees between the normal and the direction
        // away from the centre. Only the first corner's normal is read, which is enough where the
        // three corners of a face share one.
        EXPECT_GT(Vector3::Dot(mesh.Normals()[triangles[i]], centroid - center), 0.0f)
            << mesh.Name() << " face " << i / 3;
    }
}

TEST(MeshBuilderTest, ShapeFacesPointOutwards) {
    // `center` has to lie strictly inside the shape: seen from a point in the plane of a face,
    // that face's dot product would be 0 and fail the check.
    struct Case {
        std::string name;
        std::function<void(MeshBuilder&)> add;
        Vector3 center;
    };
    const std::vector<Case> cases = {
        {"box",
         [](MeshBuilder& b) {
             b.AddBox({1, 2, 3}, {2, 1, 4}, Color::White());
         },
         {1, 2, 3}},
        {"ball",
         [](MeshBuilder& b) {
             b.AddBall({0, 1, 0}, {2, 1, 1}, 1, Color::White());
         },
         {0, 1, 0}},
        {"tube", [](MeshBuilder& b) { b.AddTube(-1, 0.5f, 1, 0.5f, 6, Color::White()); }, {0, 0, 0}},
        {"cone", [](MeshBuilder& b) { b.AddTube(0, 1, 2, 0, 8, Color::White()); }, {0, 0, 0.5f}},
        {"slab",
         [](MeshBuilder& b) {
             b.AddSlab({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, 0.0f, 0.2f, Color::White());
         },
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        MeshBuilder builder;
        c.add(builder);
        ExpectNormalsPointOutwards(*builder.Build(c.name), c.center);
    }
}

TEST(MeshBuilderTest, FacesKeepTheirOwnVerticesAndColours) {
    MeshBuilder builder;
    builder.AddBox({}, Vector3::One(), Color::Red());
    const auto mesh = builder.Build("box");
    // Six faces of two triangles, three vertices each: flat shading shares nothing.
    EXPECT_EQ(mesh->VertexCount(), 36);
    EXPECT_EQ(mesh->Colors().front(), Color::Red());
    // Extents are half sizes, so a box of size 1 reaches 0.5 from its centre along each axis.
    EXPECT_THAT(mesh->BoundsExtents(), IsNear(Vector3{0.5f, 0.5f, 0.5f}, 1e-6f));
}

TEST(MeshBuilderTest, PlacementMovesTheShapes) {
    MeshBuilder builder;
    // Set before the box is added; the box itself is still described around the origin, and the
    // placement carries it to x = 10.
    builder.SetPlacement(Matrix4x4::Translate({10, 0, 0}));
    builder.AddBox({}, Vector3::One(), Color::White());
    EXPECT_THAT(builder.Build("moved")->BoundsCenter(), IsNear(Vector3{10, 0, 0}, 1e-6f));
}

TEST(MeshTest, GeometryMustBeConsistent) {
    Mesh mesh("m");
    const std::vector<Vector3> three = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    // Three ways to be inconsistent: two indices do not make a triangle, index 3 is past the last
    // of three vertices, and one normal cannot serve three vertices.
    EXPECT_THROW(mesh.SetGeometry(three, {}, {}, {}, {0, 1}), Base::ArgumentException);
    EXPECT_THROW(mesh.SetGeometry(three, {}, {}, {}, {0, 1, 3}), Base::ArgumentException);
    EXPECT_THROW(mesh.SetGeometry(three, {{0, 0, 1}}, {}, {}, {0, 1, 2}), Base::ArgumentException);
    EXPECT_EQ(mesh.VertexCount(), 0);  // unchanged by the failures
    mesh.SetGeometry(three, {}, {}, {}, {0, 1, 2});
    // With no normals given, they follow from the winding: edge (0, 1, 0) crossed with edge (1, 0,
    // 0) gives (0, 0, -1), which is Back. Colours left out become white.
    EXPECT_THAT(mesh.Normals()[0], IsNear(Vector3::Back(), 1e-6f));
    EXPECT_EQ(mesh.Colors()[2], Color::White());
}

TEST(MeshTest, BlendShapesAreFoundByExactNameAndMixedByWeight) {
    Mesh mesh("face");
    mesh.SetGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {}, {0, 2, 1});
    mesh.AddBlendShape({"blink", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}}, {}});
    mesh.AddBlendShape({"smile", {{0, 0, 0}, {2, 0, 0}, {0, 0, 0}}, {}});
    // A second "blink" neither throws nor takes over the name: the lookup still answers 0, the
    // first one added.
    mesh.AddBlendShape({"blink", {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}}, {}});
    EXPECT_EQ(mesh.GetBlendShapeIndex("blink"), 0);
    EXPECT_EQ(mesh.GetBlendShapeIndex("smile"), 1);
    EXPECT_EQ(mesh.GetBlendShapeIndex("Smile"), -1);
    EXPECT_EQ(mesh.GetBlendShapeName(1), "smile");
    EXPECT_THROW(mesh.GetBlendShapeName(3), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(mesh.AddBlendShape({"short", {{0, 0, 0}}, {}}), Base::ArgumentException);

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    // Weights are percentages. At 50, "blink" moves vertex 2 by half of (0, -1, 0), from y = 1 to
    // 0.5; at 100, "smile" moves vertex 1 by all of (2, 0, 0), from x = 1 to 3. The later "blink"
    // gets no weight, so its offsets of 9 must not show.
    mesh.Morph({50.0f, 100.0f}, vertices, normals);
    EXPECT_THAT(vertices[2], IsNear(Vector3{0, 0.5f, 0}, 1e-6f));
    EXPECT_THAT(vertices[1], IsNear(Vector3{3, 0, 0}, 1e-6f));
    EXPECT_THAT(vertices[0], IsNear(Vector3::Zero(), 1e-6f));
}

TEST(ProceduralMeshesTest, GameMeshesAreBuiltOnceAndShared) {
    const std::vector<std::function<std::shared_ptr<Mesh>()>> makers = {
        ProceduralMeshes::Cube,      ProceduralMeshes::Quad,     ProceduralMeshes::PlayerCockpit,
        ProceduralMeshes::PlayerJet, ProceduralMeshes::EnemyJet, ProceduralMeshes::Missile,
        ProceduralMeshes::CloudPuff};
    for (const auto& make : makers) {
        const auto mesh = make();
        EXPECT_GT(mesh->VertexCount(), 0) << mesh->Name();
        // Equal pointers mean one mesh for all callers, so a change made through one of them is
        // seen by the others.
        EXPECT_EQ(make(), mesh) << mesh->Name();
    }
    // Jets point along +Z: longer than wide than high.
    const auto jet = ProceduralMeshes::EnemyJet();
    EXPECT_GT(jet->BoundsExtents().z, jet->BoundsExtents().x);
    EXPECT_GT(jet->BoundsExtents().x, jet->BoundsExtents().y);
}

}  // namespace
}  // namespace Engine
