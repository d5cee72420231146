#pragma once

#include "game/framework/foundation/GenericNonStopZone.h"

namespace traffic {

// Non-stop zone of the traffic module: a marker switched by distance.
class NonStopZone : public ::GenericNonStopZone {
  public:
    void Awake() override;
};

}  // namespace traffic
