#pragma once

#include "engine/core/Behaviour.h"

// Marker the driver ignores.
class InvissibleObjectForAI : public ::Behaviour {
  public:
};
