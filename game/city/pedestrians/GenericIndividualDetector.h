#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

// Trigger that notices pedestrians.
class GenericIndividualDetector : public ::Behaviour {
  public:
    virtual void OnTriggerEnterExtended(Collider& /*other*/) {}
};
