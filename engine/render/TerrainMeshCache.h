#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Ref.h"

class Mesh;
class Terrain;
class TerrainData;
class World;

// Grid meshes of the terrains' height maps, coloured by their splat weights,
// rebuilt only when the heights or the splat maps change.
class TerrainMeshCache {
  public:
    explicit TerrainMeshCache(World& world) : world_(world) {}

    // The mesh for `terrain`'s data (which must be set), in the terrain's local frame.
    Mesh* MeshFor(const Terrain& terrain, TerrainData& data);

  private:
    struct Entry {
        Ref<Mesh> mesh;
        Ref<TerrainData> data;
        uint64_t version = 0;
    };

    World& world_;
    std::unordered_map<int, Entry> entries_;
};
