/*
 * Holds the baked mesh with one Detour query object and answers path requests from them. FindPath
 * places both ends on the mesh, finds the chain of polygons between them and pulls it tight into
 * corners. The mesh and the query are replaced together in Bake, so a baked surface has a usable
 * query. The result buffers are shared by all calls, which is why corners are copied out to the
 * caller.
 */
#include "helper/world/NavMeshSurface.h"

#include <array>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace Vesk::Helper::World {

// Keeps Detour's query types and the fixed result buffers out of the header, allocated once per
// bake instead of per path.
struct NavMeshSurface::Query {
    struct Deleter {
        void operator()(dtNavMeshQuery* navQuery) const { dtFreeNavMeshQuery(navQuery); }
    };
    std::unique_ptr<dtNavMeshQuery, Deleter> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;
    std::array<dtPolyRef, MaxPathPolygons> polygons{};
    std::array<float, MaxPathPolygons * 3> points{};
};

// Constructor and destructor are defined here, where Query is complete, as its unique_ptr
// requires.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Describe(Engine::FieldTable& fields) {
    fields.Add("_agentRadius", &NavMeshSurface::_agentRadius)
        .Add("_agentHeight", &NavMeshSurface::_agentHeight)
        .Add("_agentMaxClimb", &NavMeshSurface::_agentMaxClimb)
        .Add("_agentMaxSlope", &NavMeshSurface::_agentMaxSlope)
        .Add("_cellSize", &NavMeshSurface::_cellSize);
}

NavMeshSettings NavMeshSurface::Settings() const {
    NavMeshSettings settings;
    settings.agentRadius = _agentRadius;
    settings.agentHeight = _agentHeight;
    settings.agentMaxClimb = _agentMaxClimb;
    settings.agentMaxSlope = _agentMaxSlope;
    settings.cellSize = _cellSize;
    return settings;
}

void NavMeshSurface::Start() {
    // A path request may already have baked the mesh.
    if (!IsBaked()) {
        Bake();
    }
}

bool NavMeshSurface::Bake() {
    // The query points into the old mesh, so it goes before the assignment below frees that mesh.
    query_.reset();
    const NavMeshSettings settings = Settings();
    mesh_ = NavMeshBaker::Build(NavMeshBaker::CollectStaticColliders(settings), settings);
    if (!mesh_) {
        return false;
    }
    auto query = std::make_unique<Query>();
    constexpr int MaxSearchNodes = 2048;
    if (!query->query || dtStatusFailed(query->query->init(mesh_.get(), MaxSearchNodes))) {
        // Dropping the mesh keeps IsBaked false; FindPath relies on it before dereferencing
        // query_.
        mesh_.reset();
        return false;
    }
    query_ = std::move(query);
    return true;
}

bool NavMeshSurface::FindPath(Engine::Vector3 from, Engine::Vector3 to, std::vector<Engine::Vector3>& corners) {
    corners.clear();
    // After a failed bake, each further request collects the colliders and tries again.
    if (!IsBaked() && !Bake()) {
        return false;
    }
    dtNavMeshQuery& query = *query_->query;
    const float extents[3] = {SearchExtentXZ, SearchExtentY, SearchExtentXZ};
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startOnMesh[3];
    float endOnMesh[3];
    query.findNearestPoly(start, extents, &query_->filter, &startRef, startOnMesh);
    query.findNearestPoly(end, extents, &query_->filter, &endRef, endOnMesh);
    // A reference stays 0 when no polygon lies within the search extents.
    if (startRef == 0 || endRef == 0) {
        return false;
    }
    int polygonCount = 0;
    if (dtStatusFailed(query.findPath(startRef, endRef, startOnMesh, endOnMesh, &query_->filter,
                                      query_->polygons.data(), &polygonCount, MaxPathPolygons)) ||
        polygonCount == 0) {
        return false;
    }
    // A partial path ends at the reachable point nearest to the destination.
    const dtPolyRef reached = query_->polygons[static_cast<std::size_t>(polygonCount - 1)];
    // Happens when the destination cannot be reached or the chain was cut at MaxPathPolygons. The
    // end point must then move onto the last polygon found; the copy keeps input and output of the
    // call apart.
    if (reached != endRef) {
        const float wanted[3] = {endOnMesh[0], endOnMesh[1], endOnMesh[2]};
        query.closestPointOnPoly(reached, wanted, endOnMesh, nullptr);
    }
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(startOnMesh, endOnMesh, query_->polygons.data(), polygonCount,
                                              query_->points.data(), nullptr, nullptr, &cornerCount,
                                              MaxPathPolygons))) {
        return false;
    }
    for (int i = 0; i < cornerCount; ++i) {
        const float* point = &query_->points[static_cast<std::size_t>(i) * 3];
        corners.push_back({point[0], point[1], point[2]});
    }
    return cornerCount > 0;
}

}  // namespace Vesk::Helper::World
