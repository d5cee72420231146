#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/SphereCollider.h"

class Collider;
class ExplosiveObject;

// A thrown grenade from the pool: it goes off a second after it is handed out, and for a tenth of a second
// its sphere breaks the breakables it reaches.
class GrenadeObject : public Behaviour {
  public:
    float startTime = 0.0f;
    Ref<ExplosiveObject> ExplosiveObjectComponent;
    Ref<SphereCollider> Sphere;
    bool boom = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

  private:
    Routine OpenBreakingSphere();
};
