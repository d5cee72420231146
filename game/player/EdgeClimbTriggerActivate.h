#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

// Trigger volume that re-arms an edge-climb trigger.
class EdgeClimbTriggerActivate : public Behaviour {
  public:
    Ref<BoxCollider> triggerToActivate;
};
