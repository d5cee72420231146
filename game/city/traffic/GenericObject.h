#pragma once

#include "game/framework/foundation/GenericObjectBase.h"

namespace traffic {

// Distance-activated traffic object; registers with the traffic handler.
class GenericObject : public ::GenericObjectBase {
  public:
};

}  // namespace traffic
