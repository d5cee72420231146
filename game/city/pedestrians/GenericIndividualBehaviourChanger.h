#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Collider;
class GenericIndividual;

// Trigger that remembers the last pedestrian passing through, for its subclasses to stage reactions.
class GenericIndividualBehaviourChanger : public ::Behaviour {
  public:
    Ref<::GenericIndividual> lastDetectedGenericIndividual;

    virtual void OnTriggerEnterExtended(::Collider& /*other*/) {}
    virtual void StartExtended() {}
    virtual void UpdateExtended() {}

    void Start() override { StartExtended(); }
    void Update() override { UpdateExtended(); }
    void OnTriggerEnter(::Collider& other) override;
};
