#pragma once

#include "engine/core/Behaviour.h"

// Key-E prompt of a walking character.
class VCXEnterExitPlayer : public ::Behaviour {
  public:
    float maxRayDistance = 2.0f;
    bool showGui = false;

    void Update() override;
    void OnGUI() override;
};
