#pragma once
// The walker a navigation mesh is baked for, and the grid it is sampled on (world units, degrees).
namespace Vesk::Helper::World {

struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step the walker climbs.
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Sampling cells: across (x and z) and up.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
};

}  // namespace Vesk::Helper::World
