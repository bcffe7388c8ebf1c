/*
 * Assembles shapes from triangles that all pass through AddFace, which places the corners,
 * computes the face normal and appends three fresh vertices. Quads become two triangles, and
 * boxes, tubes, balls and slabs are made of quads and triangles, so the current placement applies
 * to all of them. The order of corners decides which way a face points, so each shape must list
 * them clockwise from outside. Build hands copies of the collected arrays to a new Mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/Mathf.h"

namespace Engine {

void MeshBuilder::AddFace(const Corner& a, const Corner& b, const Corner& c) {
    const Vector3 pa = placement_.MultiplyPoint3x4(a.position);
    const Vector3 pb = placement_.MultiplyPoint3x4(b.position);
    const Vector3 pc = placement_.MultiplyPoint3x4(c.position);
    // The normal comes from the placed points, so it stays perpendicular to the face even when the
    // placement scales unevenly.
    const Vector3 normal = Vector3::Cross(pb - pa, pc - pa).Normalized();
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const auto& [position, corner] : {std::pair{pa, &a}, std::pair{pb, &b}, std::pair{pc, &c}}) {
        vertices_.push_back(position);
        normals_.push_back(normal);
        colors_.push_back(corner->color);
        uv_.push_back(corner->uv);
    }
    // Vertices are never shared, so the indices simply run on: the third face uses 6, 7 and 8.
    triangles_.insert(triangles_.end(), {first, first + 1, first + 2});
}

void MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    AddFace({a, color, {0, 0}}, {b, color, {0, 1}}, {c, color, {1, 0}});
}

void MeshBuilder::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    AddQuad(a, b, c, d, {color, color, color, color});
}

void MeshBuilder::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Color (&colors)[4]) {
    const Corner ca{a, colors[0], {0, 0}};
    const Corner cb{b, colors[1], {0, 1}};
    const Corner cc{c, colors[2], {1, 1}};
    const Corner cd{d, colors[3], {1, 0}};
    // The quad is split along the diagonal from a to c, and both halves keep the clockwise order.
    // Corners a and c are stored twice, so a quad costs six vertices.
    AddFace(ca, cb, cc);
    AddFace(ca, cc, cd);
}

void MeshBuilder::AddBox(Vector3 center, Vector3 size, Color color) {
    const Vector3 h = size * 0.5f;
    // Arguments of -1 and 1 pick a corner: with size (2, 4, 6) centred on the origin, p(1, -1, 1)
    // is (1, -2, 3).
    auto p = [&](float x, float y, float z) { return center + Vector3{x * h.x, y * h.y, z * h.z}; };
    AddQuad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), color);  // back (-Z)
    AddQuad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), color);      // front (+Z)
    AddQuad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), color);  // left (-X)
    AddQuad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), color);      // right (+X)
    AddQuad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), color);      // top (+Y)
    AddQuad(p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), color);  // bottom (-Y)
}

// Each side adds a wall piece and, at each end with a radius above 0, a cap triangle. Six sides
// with two positive radii give 12 wall and 12 cap triangles. With both radii 0, or no sides,
// nothing is added.
void MeshBuilder::AddTube(float z0, float r0, float z1, float r1, int sides, Color color) {
    auto ring = [sides](float radius, float z, int i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
        return Vector3{radius * std::cos(angle), radius * std::sin(angle), z};
    };
    const Vector3 start{0, 0, z0};
    const Vector3 end{0, 0, z1};
    for (int i = 0; i < sides; ++i) {
        const Vector3 a0 = ring(r0, z0, i);
        const Vector3 b0 = ring(r0, z0, i + 1);
        const Vector3 a1 = ring(r1, z1, i);
        const Vector3 b1 = ring(r1, z1, i + 1);
        // Angles grow clockwise seen from -Z (left-handed), so a0, b0, b1, a1 is clockwise from outside.
        if (r0 > 0.0f && r1 > 0.0f) {
            AddQuad(a0, b0, b1, a1, color);
        } else if (r0 > 0.0f) {
            // An end of radius 0 has shrunk to a point, so a triangle to that point replaces the
            // quad, which would have had a collapsed half.
            AddTriangle(a0, b0, end, color);
        } else if (r1 > 0.0f) {
            AddTriangle(start, b1, a1, color);
        }
        if (r0 > 0.0f) {
            // The start cap faces -Z and the end cap +Z, so they run round the ring in opposite
            // directions.
            AddTriangle(start, b0, a0, color);
        }
        if (r1 > 0.0f) {
            AddTriangle(end, a1, b1, color);
        }
    }
}

void MeshBuilder::AddBall(Vector3 center, Vector3 scale, int detail, Color color) {
    // The golden ratio: the 12 points below, built from 1 and t, are the corners of a regular
    // icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vector3& point : points) {
        point = point.Normalized();
    }
    // Each round turns a face into four: 20 faces, then 80, then 320.
    for (int round = 0; round < detail; ++round) {
        // Remembers the midpoint of each edge, so the two faces that meet there use the same
        // point.
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            // Neighbouring faces walk their common edge in opposite directions; sorting makes 3-7
            // and 7-3 one key.
            const auto key = std::minmax(a, b);
            if (auto found = middles.find(key); found != middles.end()) {
                return found->second;
            }
            // Normalizing pushes the midpoint out from the flat edge onto the unit sphere; without
            // it, subdividing would not make the ball rounder.
            points.push_back(
                ((points[static_cast<std::size_t>(a)] + points[static_cast<std::size_t>(b)]) * 0.5f).Normalized());
            return middles[key] = static_cast<int>(points.size()) - 1;
        };
        std::vector<std::array<int, 3>> finer;
        for (const auto& [a, b, c] : faces) {
            const int ab = middle(a, b);
            const int bc = middle(b, c);
            const int ca = middle(c, a);
            // Three corner triangles and the middle one, each wound like the face they replace.
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    for (const auto& [a, b, c] : faces) {
        // Scaling waits until the subdivision is done, because the midpoints are normalized on a
        // unit sphere.
        auto at = [&](int i) { return center + Vector3::Scale(points[static_cast<std::size_t>(i)], scale); };
        AddTriangle(at(a), at(b), at(c), color);
    }
}

void MeshBuilder::AddSlab(const std::vector<Vector2>& outline, float y, float thickness, Color color) {
    const float top = y + thickness * 0.5f;
    const float bottom = y - thickness * 0.5f;
    auto at = [&](std::size_t i, float height) { return Vector3{outline[i].x, height, outline[i].y}; };
    // The faces fan out from point 0: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4). This
    // fits convex outlines, where a fan stays inside. Writing i + 1 < size avoids the unsigned
    // wrap that size - 1 would have on an empty outline.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        AddTriangle(at(0, top), at(i, top), at(i + 1, top), color);
        // The last two points are swapped so that the underside faces down.
        AddTriangle(at(0, bottom), at(i + 1, bottom), at(i, bottom), color);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point back to the first, closing the rim.
        const std::size_t next = (i + 1) % outline.size();
        AddQuad(at(i, bottom), at(next, bottom), at(next, top), at(i, top), color);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // The arrays are passed as copies, so the builder stays usable and can be added to and built
    // again.
    mesh->SetGeometry(vertices_, normals_, colors_, uv_, triangles_);
    return mesh;
}

}  // namespace Engine
