#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/city/CityParameters.h"

// A rectangle on the ground plane.
struct CityRect {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    Vector3 center(float y = 0.0f) const { return Vector3((minX + maxX) * 0.5f, y, (minZ + maxZ) * 0.5f); }
    float width() const { return maxX - minX; }
    float depth() const { return maxZ - minZ; }
    bool Overlaps(const CityRect& o, float slack = 0.0f) const {
        return minX < o.maxX - slack && o.minX < maxX - slack && minZ < o.maxZ - slack &&
               o.minZ < maxZ - slack;
    }
};

enum class CityBlockKind { Buildings, Park, Home };

struct CityBlock {
    int i = 0, j = 0;  // column (x) and row (z) in the grid
    CityRect area;     // the whole block, sidewalk ring included
    CityBlockKind kind = CityBlockKind::Buildings;
};

// Where everything of the city goes, worked out from the parameters alone: the
// road grid, the blocks and what each holds, the quay, the apron and the home.
struct CityLayout {
    CityParameters params;
    std::vector<float> roadLines;  // centre of every road, the same along x and along z
    std::vector<CityBlock> blocks;
    CityRect grid;   // the outer edges of the outer roads
    CityRect quay;   // south of the grid, by the water
    CityRect water;  // south of the quay
    CityRect apron;  // east of the grid
    const CityBlock* homeBlock = nullptr;

    static CityLayout Plan(const CityParameters& params);

    // The surface of road `k` running along z (vertical) or along x.
    CityRect Road(int k, bool alongZ) const;
    // Crossing of road `kx` (along z) with road `kz` (along x).
    Vector3 Crossing(int kx, int kz) const { return Vector3(roadLines[kx], 0, roadLines[kz]); }
    // True when `r` reaches onto any road surface.
    bool OnRoad(const CityRect& r, float slack = 0.01f) const;
    // A repeatable number for (i, j) from the seed; `salt` tells the uses apart.
    uint32_t Mix(int i, int j, uint32_t salt) const;
};
