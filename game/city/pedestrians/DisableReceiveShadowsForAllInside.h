#pragma once

#include "engine/core/Behaviour.h"

namespace pedestrians {

// Switches off shadow receiving for every renderer below it, at creation.
class DisableReceiveShadowsForAllInside : public ::Behaviour {
  public:
    void Awake() override;
};

}  // namespace pedestrians
