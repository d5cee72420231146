/*
 * Declares a refuge that GenericScaryZone can draw.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// A refuge for frightened pedestrians.
class GenericSafeZone : public ::Behaviour {
  public:
    // A relative weight, not a percentage.
    float probability = 100.0f;
    float idleTimeOnceAchieved = 9999.0f;
    Ref<::GenericSafeZone> linkedSafeZone;
};
