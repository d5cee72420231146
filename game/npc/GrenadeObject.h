#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"

class ExplosiveObject;

// A thrown grenade from the pool.
class GrenadeObject : public Behaviour {
  public:
    float startTime = 0.0f;
    Ref<ExplosiveObject> ExplosiveObjectComponent;
    Ref<SphereCollider> Sphere;
    bool boom = false;
};
