#pragma once
// Bakes a Detour navigation mesh with Recast from the scene's static colliders: every enabled,
// solid collider without a rigid body (and not on a navigation agent) counts as a box around its
// shape; faces turned up no steeper than the walker's slope are ground, the rest block.
#include <cstdint>
#include <memory>
#include <vector>

#include "helper/world/NavMeshSettings.h"

class dtNavMesh;

namespace Vesk::Helper::World {

// Triangles in world space, each walkable or not.
struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    std::vector<unsigned char> areas;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPointer = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBaker {
public:
    NavMeshBaker() = delete;

    static NavMeshGeometry CollectStaticColliders(const NavMeshSettings& settings);
    // Null when nothing walkable comes out (no geometry, or no ground wide enough).
    static NavMeshPointer Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
};

}  // namespace Vesk::Helper::World
