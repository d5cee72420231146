#pragma once

#include "engine/core/Behaviour.h"

namespace traffic {

// Switches off shadow receiving for every renderer below it at creation.
class DisableReceiveShadowsForAllInside : public ::Behaviour {
  public:
    void Awake() override;
};

}  // namespace traffic
