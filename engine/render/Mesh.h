#pragma once
// Triangle geometry with per-vertex normals, colours and texture coordinates, and named blend
// shapes (morph targets: per-vertex offsets mixed in by weight, 100 = the full offset). Meshes
// are shared assets; the renderer keeps a GL copy that it rebuilds when Version() changes.
// Flat-shaded meshes repeat each vertex per face (see MeshBuilder).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SharedAssetField.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuResource.h"

namespace Engine {

struct BlendShape {
    std::string name;
    // One offset per vertex, at weight 100.
    std::vector<Vector3> deltaVertices;
    // Empty: normals are not morphed.
    std::vector<Vector3> deltaNormals;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Color>& Colors() const { return colors_; }
    const std::vector<Vector2>& Uv() const { return uv_; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    // Sets the whole geometry at once. Normals, colours and texture coordinates are each empty
    // (normals are then computed per face, colours white, coordinates zero) or one per vertex;
    // triangles come in threes of vertex indices. Anything else throws Base::ArgumentException
    // and leaves the mesh as it was. Blend shapes are dropped.
    void SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Color> colors,
                     std::vector<Vector2> uv, std::vector<std::uint32_t> triangles);
    // Every vertex takes the normal of the face it was last used by.
    void RecalculateNormals();

    int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // Throws Base::ArgumentOutOfRangeException outside 0..BlendShapeCount()-1.
    const std::string& GetBlendShapeName(int index) const;
    const BlendShape& GetBlendShape(int index) const;
    // The first blend shape with exactly that name; -1 when none has it.
    int GetBlendShapeIndex(std::string_view name) const;
    // Throws Base::ArgumentException when the offsets do not match the vertex count.
    void AddBlendShape(BlendShape shape);

    // The vertices and normals with the blend shapes mixed in by weight (weights / 100); missing
    // weights count as 0.
    void Morph(const std::vector<float>& weights, std::vector<Vector3>& vertices, std::vector<Vector3>& normals) const;

    // Half the size of the smallest box around the vertices, and its centre.
    Vector3 BoundsCenter() const { return boundsCenter_; }
    Vector3 BoundsExtents() const { return boundsExtents_; }

    std::uint64_t Version() const { return version_; }
    GpuResource* Gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu) const { gpu_ = std::move(gpu); }

private:
    void UpdateBounds();

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
    std::vector<BlendShape> blendShapes_;
    Vector3 boundsCenter_;
    Vector3 boundsExtents_;
    std::uint64_t version_ = 1;
    mutable std::unique_ptr<GpuResource> gpu_;
};

template <>
struct FieldTraits<std::shared_ptr<Mesh>> : SharedAssetFieldTraits<Mesh> {};

}  // namespace Engine
