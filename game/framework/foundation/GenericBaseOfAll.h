#pragma once

#include "engine/core/Behaviour.h"

// Root of the framework's distance-activated objects.
class GenericBaseOfAll : public ::Behaviour {
  public:
    // Keeps a vehicle's simplified body stopped on its path.
    bool forceImpostorStoppedIfExists = false;
    // Whether the object may swap its simplified body for its drivable one.
    bool makeItRealAllowed = true;
    // The vehicle has left its traffic path for good.
    bool outofPathVehicle = false;
};
