#pragma once

#include "game/framework/foundation/GenericScaryZone.h"

namespace traffic {

// Scary zone of the traffic module: a marker switched by distance and ignored by rays.
class ScaryZone : public ::GenericScaryZone {
  public:
    void AwakeExtended() override;
};

}  // namespace traffic
