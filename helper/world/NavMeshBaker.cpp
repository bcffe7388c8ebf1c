/*
 * Turns colliders into boxes of triangles and runs them through Recast's voxel pipeline into a
 * single-tile Detour mesh. CollectStaticColliders decides by slope which faces are walkable, and
 * Build takes those marks as given, so both need the same settings. Build then rasterizes,
 * filters, splits the ground into regions, traces contours and makes polygons, each stage reading
 * the one before. A stage that fails ends the bake with null, and the smart pointers free what was
 * allocated so far.
 */
#include "helper/world/NavMeshBaker.h"

#include <cmath>
#include <cstring>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "helper/world/NavMeshAgent.h"

namespace Vesk::Helper::World {
namespace {

// The flag every walkable polygon carries, which queries ask for.
constexpr unsigned short WalkableFlag = 1;
// Detour accepts no more than six vertices per polygon.
constexpr int MaxVerticesPerPolygon = 6;

// Carries Recast's free function as a template argument, so the deleter holds no state and each
// early return in Build releases its objects.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* object) const { Free(object); }
};
template <class T, void (*Free)(T*)>
using RecastPointer = std::unique_ptr<T, RecastDeleter<T, Free>>;

// The six faces of a box of corners c[0..7] (bit 0: +x, bit 1: +y, bit 2: +z), each with its
// outward normal in the box's own axes.
struct BoxFace {
    int corners[4];
    Engine::Vector3 normal;
};
constexpr BoxFace BoxFaces[6] = {
    {{0, 2, 6, 4}, {-1, 0, 0}}, {{1, 5, 7, 3}, {1, 0, 0}},  {{0, 4, 5, 1}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},  {{0, 1, 3, 2}, {0, 0, -1}}, {{4, 6, 7, 5}, {0, 0, 1}},
};

// The box around a collider's shape in its object's local units.
void ShapeBox(const Engine::ColliderGeometry& shape, Engine::Vector3& center, Engine::Vector3& half) {
    center = shape.center;
    switch (shape.shape) {
        case Engine::ColliderShape::Box: half = shape.size * 0.5f; break;
        // The sphere becomes its bounding cube, so its top counts as flat ground.
        case Engine::ColliderShape::Sphere: half = Engine::Vector3::One() * shape.radius; break;
        case Engine::ColliderShape::Capsule: {
            half = Engine::Vector3::One() * shape.radius;
            // The height includes both round ends, so half of it is never less than the radius:
            // height 2 and radius 0.5 give 1, while height 1 and radius 0.75 give 0.75.
            const float halfLength = std::max(shape.height * 0.5f, shape.radius);
            (shape.direction == 0 ? half.x : shape.direction == 1 ? half.y : half.z) = halfLength;
            break;
        }
    }
}

// Appends eight world-space corners and twelve triangles for one collider, keeping the three
// arrays of the geometry in step.
void AddBox(const Engine::Collider& collider, float walkableCos, NavMeshGeometry& geometry) {
    Engine::Vector3 center;
    Engine::Vector3 half;
    ShapeBox(collider.Geometry(), center, half);
    const Engine::Transform& transform = collider.Transform();
    // Index of this box's first vertex. Vertices are stored as three floats, so after one box it
    // is 24 / 3 = 8.
    const int first = static_cast<int>(geometry.vertices.size() / 3);
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is binary 101, which gives +x, -y, +z.
        const Engine::Vector3 local{center.x + ((corner & 1) != 0 ? half.x : -half.x),
                                    center.y + ((corner & 2) != 0 ? half.y : -half.y),
                                    center.z + ((corner & 4) != 0 ? half.z : -half.z)};
        const Engine::Vector3 world = transform.TransformPoint(local);
        geometry.vertices.insert(geometry.vertices.end(), {world.x, world.y, world.z});
    }
    for (const BoxFace& face : BoxFaces) {
        const Engine::Vector3 normal = transform.TransformDirection(face.normal);
        // The cosine falls as the slope grows, so for a unit normal a larger y means flatter
        // ground. At 45 degrees the limit is about 0.707: a level top has 1 and passes, a wall has
        // 0 and an underside -1. Faces that fail are still rasterized, as obstacles.
        const unsigned char area = normal.y >= walkableCos ? RC_WALKABLE_AREA : RC_NULL_AREA;
        const int* c = face.corners;
        // Splits the four-cornered face along a diagonal: {0, 2, 6, 4} becomes 0, 2, 6 and 0, 6,
        // 4.
        geometry.triangles.insert(geometry.triangles.end(),
                                  {first + c[0], first + c[1], first + c[2], first + c[0], first + c[2], first + c[3]});
        // One entry per triangle, hence two per face; Build takes its triangle count from this
        // array.
        geometry.areas.insert(geometry.areas.end(), {area, area});
    }
}

}  // namespace

// Defined here because the header only forward-declares dtNavMesh.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshGeometry NavMeshBaker::CollectStaticColliders(const NavMeshSettings& settings) {
    NavMeshGeometry geometry;
    const float walkableCos = std::cos(settings.agentMaxSlope * Engine::Mathf::Deg2Rad);
    for (const Engine::Collider* collider : Engine::Object::FindObjectsOfType<Engine::Collider>()) {
        // The agent test looks up through the parents, so a collider on an agent's child does not
        // block the mesh under it either.
        if (!collider->Enabled() || collider->IsTrigger() || collider->AttachedRigidbody() != nullptr ||
            collider->GetComponentInParent<NavMeshAgent>() != nullptr) {
            continue;
        }
        AddBox(*collider, walkableCos, geometry);
    }
    return geometry;
}

NavMeshPointer NavMeshBaker::Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.areas.size());
    // rcCalcBounds reads the first vertex unconditionally, so empty geometry must stop here.
    if (triangleCount == 0) {
        return nullptr;
    }
    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so the mesh
    // never promises more room than the walker needs. The defaults give 2 / 0.1 = 20, 0.4 / 0.1 =
    // 4 and 0.5 / 0.2 = 2.5, rounded up to 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Also in cells: 12 world units are 60 cells of 0.2.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas count cells, so their world size follows the cell size: at 0.2, 64 cells are 2.56
    // square units and 400 are 16. Isolated regions below the first are dropped; those below the
    // second are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = MaxVerticesPerPolygon;
    // Unlike the edge length, the detail distances are in world units.
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room above the highest ground for the walker to stand.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastPointer<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                              geometry.areas.data(), triangleCount, *solid, config.walkableClimb)) {
        return nullptr;
    }
    // This filter can make a span walkable again when it lies within climbing height above
    // walkable ground. It has to run before the other two, or it could undo what they removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPointer<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastPointer<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    RecastPointer<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    RecastPointer<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // The order is fixed, as each call reads what earlier ones wrote, and the chain stops at the
    // first failure. Erosion pulls the ground back from walls and edges by the walker's radius, so
    // paths can treat the walker as a point. The distance field must exist before the regions are
    // built.
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail) ||
        polygons->npolys == 0) {
        return nullptr;
    }
    // Recast leaves the flags at zero, and a query filter passes only polygons with a flag it
    // includes, so without this loop no path would be found.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    // Zeroed, so whatever is not set below stays off, such as off-mesh connections. The pointers
    // are borrowed: polygons and detail must live until dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, not the cell counts held in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    std::memcpy(params.bmin, polygons->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, polygons->bmax, sizeof(params.bmax));
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return nullptr;
    }
    NavMeshPointer mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds and frees it with itself.
    // Until then it belongs to this function, so a failure must free it here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}  // namespace Vesk::Helper::World
