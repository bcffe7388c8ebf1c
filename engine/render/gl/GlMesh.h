#pragma once
// Vertex and index buffers of a mesh on the GPU, interleaved as the lit shader reads them:
// position (location 0), normal (1), colour (2), texture coordinates (3).
#include <cstdint>
#include <vector>

#include "engine/platform/Gl.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Mesh.h"

namespace Engine::Gl {

class GlMesh final : public GpuResource {
public:
    // The mesh's own GL copy, made or refreshed as needed.
    static GlMesh& Of(const Mesh& mesh);
    // A renderer's private copy with morphed positions and normals (skinned meshes), refreshed
    // from the arrays when shapeVersion or the mesh changed; triangles and colours come from the
    // mesh.
    static GlMesh& Morphed(const Mesh& mesh, const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals,
                           std::uint64_t shapeVersion, std::unique_ptr<GpuResource>& slot);

    GlMesh();
    ~GlMesh() override;

    void Draw() const;

private:
    struct Vertex {
        float position[3];
        float normal[3];
        std::uint8_t color[4];
        float uv[2];
    };

    void Upload(const Mesh& mesh, const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals);

    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
    std::uint64_t context_;
    std::uint64_t version_ = 0;
    std::uint64_t shapeVersion_ = 0;
    std::vector<Vertex> staging_;
};

}  // namespace Engine::Gl
