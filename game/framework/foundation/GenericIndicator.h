#pragma once

#include "engine/core/Behaviour.h"

// Base of minimap indicators.
class GenericIndicator : public ::Behaviour {
  public:
    bool isActive = true;
};
