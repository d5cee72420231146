#pragma once

#include <functional>

#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSettings.h"

// Bakes triangles into a tiled Detour mesh with Recast, one tile at a time.
class NavMeshBuilder {
  public:
    // Told the tiles baked so far and the tile count after each tile.
    using Progress = std::function<void(int done, int total)>;

    // False (with an empty `out`) when nothing walkable came out of the input.
    static bool Build(const NavMeshBuildInput& input, const NavMeshSettings& settings, NavMeshData& out,
                      const Progress& progress = {});
};
