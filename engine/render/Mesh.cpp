/*
 * Holds a mesh's geometry and keeps its parts consistent: the per-vertex arrays match the vertex
 * count, triangle indices are in range, and each blend shape fits the vertices. SetGeometry and
 * AddBlendShape check their input before storing it, which lets Morph and RecalculateNormals index
 * without checks. Changes to geometry or shapes raise the version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "base/Exceptions.h"

namespace Engine {

void Mesh::SetGeometry(std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Color> colors,
                       std::vector<Vector2> uv, std::vector<std::uint32_t> triangles) {
    const std::size_t count = vertices.size();
    // An array may be left out or be complete; for 8 vertices, sizes 0 and 8 pass and 7 fails.
    auto perVertex = [count](std::size_t size) { return size == 0 || size == count; };
    if (!perVertex(normals.size()) || !perVertex(colors.size()) || !perVertex(uv.size())) {
        throw Base::ArgumentException("Normals, colours and texture coordinates need one entry per vertex.",
                                      "vertices");
    }
    if (triangles.size() % 3 != 0) {
        throw Base::ArgumentException("Triangles come in threes of vertex indices.", "triangles");
    }
    if (std::any_of(triangles.begin(), triangles.end(), [count](std::uint32_t index) { return index >= count; })) {
        throw Base::ArgumentException("A triangle names a vertex the mesh does not have.", "triangles");
    }
    // Everything that can be rejected has been by now, so a bad call leaves the old geometry
    // intact.
    vertices_ = std::move(vertices);
    colors_ = colors.empty() ? std::vector<Color>(count, Color::White()) : std::move(colors);
    uv_ = uv.empty() ? std::vector<Vector2>(count) : std::move(uv);
    triangles_ = std::move(triangles);
    // Old shapes hold one offset per old vertex and would not fit the new ones.
    blendShapes_.clear();
    if (normals.empty()) {
        // This reads vertices_ and triangles_, so both must be stored first. It also raises the
        // version itself, which then goes up by two in this call; only the change matters.
        RecalculateNormals();
    } else {
        normals_ = std::move(normals);
    }
    UpdateBounds();
    ++version_;
}

void Mesh::RecalculateNormals() {
    // Vertices that no triangle uses keep this upward normal.
    normals_.assign(vertices_.size(), Vector3::Up());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3 a = vertices_[triangles_[i]];
        const Vector3 b = vertices_[triangles_[i + 1]];
        const Vector3 c = vertices_[triangles_[i + 2]];
        // Clockwise seen from the front, in left-handed space.
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        // Normals are overwritten, not averaged: a vertex shared by two faces ends up with the
        // later face's normal.
        normals_[triangles_[i]] = normals_[triangles_[i + 1]] = normals_[triangles_[i + 2]] = normal;
    }
    ++version_;
}

const std::string& Mesh::GetBlendShapeName(int index) const { return GetBlendShape(index).name; }

const BlendShape& Mesh::GetBlendShape(int index) const {
    if (index < 0 || index >= BlendShapeCount()) {
        throw Base::ArgumentOutOfRangeException("No blend shape has this index.", "index");
    }
    return blendShapes_[static_cast<std::size_t>(index)];
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (int i = 0; i < BlendShapeCount(); ++i) {
        if (blendShapes_[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

void Mesh::AddBlendShape(BlendShape shape) {
    // Morph walks the offsets alongside the vertices, so this check keeps it within bounds.
    if (shape.deltaVertices.size() != vertices_.size() ||
        (!shape.deltaNormals.empty() && shape.deltaNormals.size() != vertices_.size())) {
        throw Base::ArgumentException("A blend shape needs one offset per vertex.", "shape");
    }
    blendShapes_.push_back(std::move(shape));
    ++version_;
}

void Mesh::Morph(const std::vector<float>& weights, std::vector<Vector3>& vertices,
                 std::vector<Vector3>& normals) const {
    // The outputs start as copies of the base geometry, so results do not build up from one call
    // to the next.
    vertices.assign(vertices_.begin(), vertices_.end());
    normals.assign(normals_.begin(), normals_.end());
    bool normalsMoved = false;
    const std::size_t shapes = std::min(weights.size(), blendShapes_.size());
    for (std::size_t s = 0; s < shapes; ++s) {
        // A weight of 50 adds half the offset; weights below 0 or above 100 are not clamped and
        // extrapolate.
        const float factor = weights[s] / 100.0f;
        if (factor == 0.0f) {
            continue;
        }
        const BlendShape& shape = blendShapes_[s];
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            vertices[v] += shape.deltaVertices[v] * factor;
        }
        for (std::size_t v = 0; v < shape.deltaNormals.size(); ++v) {
            normals[v] += shape.deltaNormals[v] * factor;
            normalsMoved = true;
        }
    }
    // Adding offsets changes a normal's length, so normals are rescaled, but only if some shape
    // touched them.
    if (normalsMoved) {
        for (Vector3& normal : normals) {
            normal = normal.Normalized();
        }
    }
}

void Mesh::UpdateBounds() {
    if (vertices_.empty()) {
        boundsCenter_ = boundsExtents_ = Vector3::Zero();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& vertex : vertices_) {
        low = Vector3::Min(low, vertex);
        high = Vector3::Max(high, vertex);
    }
    // Corners (0, 0, 0) and (4, 2, 0) give the centre (2, 1, 0) and extents (2, 1, 0). Blend
    // shapes are not counted in.
    boundsCenter_ = (low + high) * 0.5f;
    boundsExtents_ = (high - low) * 0.5f;
}

}  // namespace Engine
