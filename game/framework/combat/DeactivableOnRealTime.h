#pragma once

#include "engine/core/Behaviour.h"

// Editing-only object: deactivated at start.
class DeactivableOnRealTime : public ::Behaviour {
  public:
};
