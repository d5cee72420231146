#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Transform;

// Anything that hurts on contact.
class GenericKiller : public ::Behaviour {
  public:
    float speed = 1.0f;
    float damage = 100.0f;
    bool applyHitSpeedBasedOnRadious = true;
    // The object that really did the harm when the killer is a stand-alone object.
    Ref<::Transform> realKillerTransform;

    virtual void OnCollisionEnterExtended(const Collision& /*col*/) {}

    void OnCollisionEnter(const Collision& col) override { OnCollisionEnterExtended(col); }
};
