#pragma once
// Draws a mesh whose named blend shapes (morph targets) are mixed in by weight: weight 100 moves
// each vertex by the shape's full offset, 0 leaves it; weights outside 0..100 extrapolate.
// The morphed mesh is rebuilt only when a weight or the mesh changed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(FieldTable& table);

    RendererKind Kind() const override { return RendererKind::SkinnedMesh; }

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // 0 for an index the mesh has no blend shape for (such as -1 from a failed name look-up).
    float GetBlendShapeWeight(int index) const;
    // Ignored for an index the mesh has no blend shape for.
    void SetBlendShapeWeight(int index, float weight);

    // The mesh as the weights shape it now (vertices and normals), rebuilt when stale.
    const std::vector<Vector3>& MorphedVertices() const;
    const std::vector<Vector3>& MorphedNormals() const;
    // Grows whenever the morphed shape changes.
    std::uint64_t MorphVersion() const { return morphVersion_; }

    // The renderer's own GL buffers of the morphed mesh.
    std::unique_ptr<GpuResource>& GpuSlot() const { return gpu_; }

private:
    void RefreshMorph() const;

    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
    std::uint64_t morphVersion_ = 1;
    mutable std::uint64_t morphedVersion_ = 0;
    mutable std::uint64_t morphedMeshVersion_ = 0;
    mutable std::vector<Vector3> morphedVertices_;
    mutable std::vector<Vector3> morphedNormals_;
    mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace Engine
