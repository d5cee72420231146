#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Renderer.h"

class Material;
class Mesh;
class MeshFilter;
class World;

// Merges static mesh renderers that share a material, layer and shadow flags
// into one world-space mesh per cell of a ground grid, so a city of thousands
// of boxes draws in a few calls and is culled a cell at a time. A merged
// renderer keeps its own material and transform in the batch (its vertices are
// moved into the world once); while batched it is drawn only through the batch.
// When a member stops matching what was merged (switched off, destroyed,
// another material, mesh or shadow flag, or moved against its promise, which
// is logged) its batch is dissolved and every member draws on its own again.
class StaticBatcher {
  public:
    // Ground cells, metres a side: a batch is culled as a whole.
    static constexpr float kCellSize = 64.0f;
    // Above this a cell's batch is split; keeps one upload and one draw reasonable.
    static constexpr int kMaxBatchVertices = 65536;

    struct Member {
        Ref<Renderer> renderer;
        // Checked each frame through the filter: looking the component up again costs too much in a city.
        Ref<MeshFilter> filter;
        Material* material = nullptr;
        Mesh* mesh = nullptr;
        uint64_t meshVersion = 0;
        ShadowCastingMode casting = ShadowCastingMode::On;
        bool receiveShadows = true;
        int layer = 0;
        Matrix4x4 model;  // where it was merged
    };

    struct Batch {
        Ref<Mesh> mesh;
        Ref<Material> material;
        int layer = 0;
        ShadowCastingMode casting = ShadowCastingMode::On;
        bool receiveShadows = true;
        Bounds bounds;
        std::vector<Member> members;
    };

    explicit StaticBatcher(World& world) : world_(world) {}

    // Merges every static renderer not yet in a batch (the renderer module
    // calls it at scene load; call it again after generating static geometry).
    void Build();
    // Merges the running engine's static renderers (null-safe without a renderer module).
    static void CombineStatic();
    // Dissolves the batches that a member no longer matches.
    void DissolveChanged();
    // Every member back to drawing on its own.
    void Clear();

    const std::vector<Batch>& batches() const { return batches_; }

  private:
    static bool Batchable(Renderer& r);
    enum class Change { None, Moved, Other };
    static Change ChangeOf(const Member& m);
    void Merge(std::vector<Member> members);
    void Dissolve(Batch& batch);

    World& world_;
    std::vector<Batch> batches_;
};
