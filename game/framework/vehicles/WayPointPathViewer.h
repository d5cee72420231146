#pragma once

#include "engine/core/Behaviour.h"

// Marker for viewing a circuit.
class WayPointPathViewer : public ::Behaviour {
  public:
};
