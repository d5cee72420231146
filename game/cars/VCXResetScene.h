#pragma once

#include "engine/core/Behaviour.h"

// Reloads the scene on key R.
class VCXResetScene : public ::Behaviour {
  public:
    void Update() override;
};
