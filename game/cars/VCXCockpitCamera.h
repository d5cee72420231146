#pragma once

#include "engine/core/Behaviour.h"

// Marker: its local pose is the cockpit view.
class VCXCockpitCamera : public ::Behaviour {
  public:
};
