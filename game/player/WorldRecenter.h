#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GameObject;

// Shifts the world back toward the origin when the carrying object strays farther than `threshold`
// across the ground, so positions stay precise in a large map. Heights are never changed.
class WorldRecenter : public Behaviour {
  public:
    std::vector<Ref<GameObject>> objects;
    float threshold = 700.0f;
    bool refreshTerrain = false;
    float worldRecenterTime = 0.0f;

    // After every other per-frame update, so the frame's movement is in.
    void LateUpdate() override;

  private:
    void ShiftRoots(const Vector3& offset);
    void RefreshTerrain() const;
};
