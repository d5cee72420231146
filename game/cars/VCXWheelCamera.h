#pragma once

#include "engine/core/Behaviour.h"

// Marker: its local pose is the wheel view.
class VCXWheelCamera : public ::Behaviour {
  public:
};
