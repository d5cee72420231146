#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Shifts the world back to the origin when the player strays far from it.
class WorldRecenter : public Behaviour {
  public:
    std::vector<Ref<GameObject>> objects;
    float threshold = 700.0f;
    bool refreshTerrain = false;
    float worldRecenterTime = 0.0f;
};
