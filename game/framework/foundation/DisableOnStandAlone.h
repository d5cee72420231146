#pragma once

#include "engine/core/Behaviour.h"

// Editing-only object: switched off at creation.
class DisableOnStandAlone : public ::Behaviour {
  public:
    void Awake() override;
};
