#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class LODGroup;

// Forces the far level of detail while flying high.
class LODHandler : public ::Behaviour {
  public:
    static inline Ref<::LODHandler> Singleton;

    float fliyingDistance = 60.0f;
    bool manualMode = false;
    int desiredLODIndex = -1;
    int previousDesiredLODIndex = -2;
    std::vector<Ref<::LODGroup>> LODGroupList;

    void Awake() override;
    void Update() override;

  private:
    // −1 hands the groups back to automatic selection.
    void ForceAll(int level);
};
