#pragma once

#include "engine/core/Behaviour.h"

// The character's collision filter against cars.
class CharacterRigidBodyController : public ::Behaviour {
  public:
};
