#pragma once

#include "engine/core/Behaviour.h"

// Marker base of the zones where traffic never stops.
class GenericNonStopZone : public ::Behaviour {
  public:
};
