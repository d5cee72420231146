#pragma once

#include "engine/core/Behaviour.h"

// Base of fading interface elements.
class GuiGeneric : public ::Behaviour {
  public:
    float maxFading = 1.0f;
    float minFading = 0.0f;
    bool debug = false;
    float fading = 1.0f;
    float manualEnabledCounter = 0.0f;

    virtual void StartExtended() {}
    virtual void UpdateExtended() {}
};
