#pragma once

#include "game/framework/foundation/GenericObjectBase.h"

namespace traffic {

// Distance-activated traffic object; registers with the traffic handler.
class GenericObject : public ::GenericObjectBase {
  public:
    // Joins the handler's list of objects switched by distance.
    void StartExtended() override;
    // A one-shot unlimited distance, else the handler's car distance unless this object has its own.
    float GetWorkingDistance() override;
};

}  // namespace traffic
