#pragma once

#include "game/framework/foundation/GenericObjectBase.h"

namespace pedestrians {

// Distance-activated pedestrian-side object; registers with the pedestrian handler.
class GenericObject : public ::GenericObjectBase {
  public:
};

}  // namespace pedestrians
