#pragma once

#include <cstdint>
#include <vector>

#include <DetourNavMesh.h>

// A baked navigation mesh as plain bytes: the tile grid and one Detour tile
// blob per non-empty tile. This is what the disk cache stores.
struct NavMeshData {
    dtNavMeshParams params{};
    std::vector<std::vector<uint8_t>> tiles;
    int polygonCount = 0;

    bool empty() const { return tiles.empty(); }
};
