#pragma once

#include "engine/core/Behaviour.h"

// Hides its own renderer at creation.
class DisableRendererOnRealTime : public ::Behaviour {
  public:
    void Awake() override;
};
