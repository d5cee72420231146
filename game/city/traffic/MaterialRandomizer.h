#pragma once

#include "game/framework/foundation/MaterialRandomizer.h"

namespace traffic {

// Mirrors its prop at random and picks a random material, at creation.
class MaterialRandomizer : public ::foundation::MaterialRandomizer {
  public:
};

}  // namespace traffic
