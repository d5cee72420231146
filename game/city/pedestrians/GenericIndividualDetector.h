#pragma once

#include "engine/core/Behaviour.h"

class Collider;

// A small trigger that calms pedestrians: one entering stops panicking and draws a new state.
class GenericIndividualDetector : public ::Behaviour {
  public:
    static constexpr float kRadius = 2.0f;

    virtual void OnTriggerEnterExtended(::Collider& other);

    void Awake() override;
    void OnTriggerEnter(::Collider& other) override { OnTriggerEnterExtended(other); }
};
