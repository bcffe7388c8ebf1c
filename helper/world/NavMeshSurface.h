#pragma once
// The scene's navigation mesh, one per scene: baked from the static colliders on its first frame
// (or at the first path query before that), and the path queries agents make on it.
#include <memory>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "helper/LocalSingleton.h"
#include "helper/world/NavMeshBaker.h"
#include "helper/world/NavMeshSettings.h"

class dtNavMeshQuery;

namespace Vesk::Helper::World {

class NavMeshSurface : public LocalSingleton<NavMeshSurface> {
public:
    // How far from the mesh (across, up and down) a point may lie and still be placed on it.
    static constexpr float SearchExtentXZ = 2.0f;
    static constexpr float SearchExtentY = 4.0f;
    // The longest path, in polygons and in corners.
    static constexpr int MaxPathPolygons = 256;

    NavMeshSurface();
    ~NavMeshSurface() override;

    static void Describe(Engine::FieldTable& fields);

    // Bakes (again) from the colliders there are now. False when nothing walkable came out.
    bool Bake();
    bool IsBaked() const { return mesh_ != nullptr; }

    // The corners of the shortest path over the mesh from `from` to `to` (or to the reachable
    // point nearest to it), both ends included, into corners (cleared first). False, with no
    // corners, when either end is off the mesh.
    bool FindPath(Engine::Vector3 from, Engine::Vector3 to, std::vector<Engine::Vector3>& corners);

protected:
    void Start() override;

private:
    struct Query;

    NavMeshSettings Settings() const;

    float _agentRadius = NavMeshSettings{}.agentRadius;
    float _agentHeight = NavMeshSettings{}.agentHeight;
    float _agentMaxClimb = NavMeshSettings{}.agentMaxClimb;
    float _agentMaxSlope = NavMeshSettings{}.agentMaxSlope;
    float _cellSize = NavMeshSettings{}.cellSize;
    NavMeshPointer mesh_;
    std::unique_ptr<Query> query_;
};

}  // namespace Vesk::Helper::World
