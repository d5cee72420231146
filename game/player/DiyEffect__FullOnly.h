#pragma once

#include "engine/core/Behaviour.h"

// Empty effect component.
class DiyEffect__FullOnly : public Behaviour {
  public:
};
