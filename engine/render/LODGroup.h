#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

// One detail level: shown while the object covers at least this fraction of the screen height.
struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    float fadeTransitionWidth = 0.0f;
    std::vector<Ref<Renderer>> renderers;
};

// Shows one detail level of an object by how large it looks from the main camera.
class LODGroup : public Component {
  public:
    std::vector<LOD> lods;
    float size = 1.0f;  // world size of the object the transitions refer to
    Vector3 localReferencePoint;
    bool animateCrossFading = false;
    bool enabled = true;

    int lodCount() const { return static_cast<int>(lods.size()); }
    const std::vector<LOD>& GetLODs() const { return lods; }
    void SetLODs(std::vector<LOD> levels) { lods = std::move(levels); }
    // -1 goes back to choosing by distance.
    void ForceLOD(int index) { forced_ = index; }
    void RecalculateBounds();
    // Shown level after the last selection; lodCount() when culled.
    int currentLOD() const { return current_; }
    // The fraction of the screen height the group covers for `camera` (headless-safe maths).
    float RelativeHeight(const class Camera& camera) const;
    // Picks and applies a level for `camera`.
    void Select(const class Camera* camera);
    // Every active group picks its level for the main camera (the first
    // enabled camera without one): the renderer's simulation step each frame.
    static void SelectAll();

    static std::vector<LODGroup*> allGroups();
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply(int level);
    int forced_ = -1;
    int current_ = -1;
};
