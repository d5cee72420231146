#pragma once

#include "engine/core/Behaviour.h"

// Volume that kills whatever enters it.
class InstantDeathCollider : public Behaviour {
  public:
};
