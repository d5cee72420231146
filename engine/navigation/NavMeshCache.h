#pragma once

#include <cstdint>
#include <string>

#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSettings.h"

// Baked meshes kept on disk under the persistent data folder, one file per
// distinct bake input, so that loading the same scene again skips the bake.
class NavMeshCache {
  public:
    enum class LoadResult { Loaded, Missing, Damaged };

    // Identifies a bake: the triangles, their areas and the settings that shape the mesh.
    static uint64_t Hash(const NavMeshBuildInput& input, const NavMeshSettings& settings);
    // persistentDataPath/navcache/<hash>.bin
    static std::string PathFor(uint64_t hash);

    static LoadResult Load(const std::string& path, uint64_t hash, NavMeshData& out);
    // Written to a temporary file first, then renamed over the old one. False (with a warning) on failure.
    static bool Save(const std::string& path, uint64_t hash, const NavMeshData& data);
};
