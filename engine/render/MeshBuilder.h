#pragma once
// Builds flat-shaded, vertex-coloured meshes face by face: every face gets its own vertices with
// the face's normal, so low-poly shapes show crisp facets. Faces are given clockwise as seen from
// outside (left-handed space). Shapes can be placed through a transform matrix.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshBuilder {
public:
    // Places the shapes added from now on (identity at first).
    void SetPlacement(const Matrix4x4& placement) { placement_ = placement; }

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color);
    // a, b, c, d in clockwise order.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);
    // The same with a colour per corner, blended across the faces (gradients such as the sky).
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Color (&colors)[4]);
    // An axis-aligned box.
    void AddBox(Vector3 center, Vector3 size, Color color);
    // A prism along +Z from z0 to z1 with `sides` faces, radius r0 at z0 and r1 at z1 (a cone when
    // one radius is 0), closed at both ends.
    void AddTube(float z0, float r0, float z1, float r1, int sides, Color color);
    // A low-poly ball: an icosahedron subdivided `detail` times (0 or 1), squashed by scale.
    void AddBall(Vector3 center, Vector3 scale, int detail, Color color);
    // A flat wing: a thin slab whose outline is the polygon (x, z) points given clockwise from
    // above, at height y, thickness t.
    void AddSlab(const std::vector<Vector2>& outline, float y, float thickness, Color color);

    // Vertices added so far (each face has its own), for blend shapes over the later ones.
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    std::shared_ptr<Mesh> Build(std::string name) const;

private:
    struct Corner {
        Vector3 position;
        Color color;
        Vector2 uv;
    };
    void AddFace(const Corner& a, const Corner& b, const Corner& c);

    Matrix4x4 placement_ = Matrix4x4::Identity();
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace Engine
