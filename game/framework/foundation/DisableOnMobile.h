#pragma once

#include "engine/core/Behaviour.h"

// Disables itself at creation.
class DisableOnMobile : public ::Behaviour {
  public:
    void Awake() override { SetEnabled(false); }
};
