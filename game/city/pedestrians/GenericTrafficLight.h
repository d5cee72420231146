#pragma once

#include "game/framework/foundation/GenericTrafficLightBase.h"

namespace pedestrians {

// Crossing light base.
class GenericTrafficLight : public ::GenericTrafficLightBase {
  public:
};

}  // namespace pedestrians
