#pragma once

#include "engine/core/Behaviour.h"

// Marker the vehicle camera's adapter ignores.
class GenericCameraCollisionIgnorer : public ::Behaviour {
  public:
};
