#pragma once

#include "game/framework/foundation/GenericTrafficLightBase.h"

namespace traffic {

// Traffic light base.
class GenericTrafficLight : public ::GenericTrafficLightBase {
  public:
};

}  // namespace traffic
