#pragma once

#include <nlohmann/json.hpp>

// How a scene's navigation mesh is baked: the agent it is made for and the
// voxel grid it is built on. Read from the scene file's "navigation" section.
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;     // highest step an agent walks up
    float agentSlope = 45.0f;    // steepest walkable slope, degrees
    float cellSize = 0.2f;       // horizontal voxel size, metres
    float cellHeight = 0.1f;     // vertical voxel size, metres
    int tileSize = 128;          // tile edge in voxels
    float minRegionArea = 2.0f;  // smaller islands are dropped, square metres
    int maxAgents = 128;         // crowd capacity

    // Missing keys keep their defaults; bad values are reported and replaced by defaults.
    static NavMeshSettings FromJson(const nlohmann::json& section);
    // Replaces values that cannot be baked with defaults, with one warning each.
    void Validate();
};
