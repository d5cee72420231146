#pragma once

#include "engine/core/Behaviour.h"

// The kid's escape trigger.
class kidscape : public ::Behaviour {
  public:
};
