#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/npc/MultiDimensionalPool.h"

class Transform;

// The scene's object pool; the position in objRegistry is the pool index.
class KelObjectPool : public Behaviour {
  public:
    static inline Ref<KelObjectPool> instance;
    Ref<Collider> FPSWalkerCapsule;
    Ref<Transform> myTransform;
    std::vector<MultiDimensionalPool> objRegistry;
};
