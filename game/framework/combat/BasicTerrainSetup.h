#pragma once

#include "engine/core/Behaviour.h"

// Sets its terrain's detail and tree distances from the detail level chosen in the start menu.
class BasicTerrainSetup : public ::Behaviour {
  public:
    void Start() override;
};
