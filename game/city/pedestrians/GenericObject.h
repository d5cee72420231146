#pragma once

#include "game/framework/foundation/GenericObjectBase.h"

namespace pedestrians {

// Distance-activated pedestrian-side object; registers with the pedestrian handler.
class GenericObject : public ::GenericObjectBase {
  public:
    void StartExtended() override;
    // Its own distance, or the handler's working distance when that is 0.
    float GetWorkingDistance() override;
};

}  // namespace pedestrians
