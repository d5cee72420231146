#pragma once

#include "engine/core/Behaviour.h"

// Marker: pedestrians do not collide with this object.
class IgnorePedestriansCollider : public ::Behaviour {
  public:
    bool ignoreEnabled = true;
};
