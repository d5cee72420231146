#pragma once

#include "engine/core/Behaviour.h"

namespace pedestrians {

// Switches off shadow casting for every renderer below it, at creation.
class DisableCastShadowsForAllInside : public ::Behaviour {
  public:
    void Awake() override;
};

}  // namespace pedestrians
