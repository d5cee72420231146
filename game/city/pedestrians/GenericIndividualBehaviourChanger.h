#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GenericIndividual;

// Trigger that changes the behaviour of pedestrians passing through.
class GenericIndividualBehaviourChanger : public ::Behaviour {
  public:
    Ref<::GenericIndividual> lastDetectedGenericIndividual;

    virtual void OnTriggerEnterExtended(Collider& /*other*/) {}
    virtual void StartExtended() {}
    virtual void UpdateExtended() {}
};
