#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
struct RaycastHit;

// Ring of bullet-hole decals made once at start; each hit moves the oldest one.
class DecalHandler : public ::Behaviour {
  public:
    static inline Ref<::DecalHandler> Singleton;

    Ref<::GameObject> bulletDecal;
    int maxDecals = 100;
    std::vector<Ref<::GameObject>> bulletDecalList;
    int actualDecalIndex = 0;

    void Start() override;

    // Puts the next decal on the hit surface and parents it to the hit object, so it follows it.
    void AddDecal(const RaycastHit& hit);

  private:
    ::GameObject* MakeDecal();
    // The decal at `index`, made again when it went down with an object it was stuck to.
    ::GameObject* LiveDecalAt(int index);
};
