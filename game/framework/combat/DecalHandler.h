#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Ring of bullet-hole decals.
class DecalHandler : public ::Behaviour {
  public:
    static inline Ref<::DecalHandler> Singleton;

    Ref<::GameObject> bulletDecal;
    int maxDecals = 100;
    std::vector<Ref<::GameObject>> bulletDecalList;
    int actualDecalIndex = 0;
};
