#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

class Collider;
// Trigger volume that re-arms an edge-climb trigger.
class EdgeClimbTriggerActivate : public Behaviour {
  public:
    Ref<BoxCollider> triggerToActivate;

    void OnTriggerEnter(Collider& other) override;
};
