#pragma once

#include "engine/core/Behaviour.h"

// The character's collision body stops colliding with a framework car it touches.
class CharacterRigidBodyController : public ::Behaviour {
  public:
    void OnCollisionEnter(const ::Collision& collision) override;
};
