/*
 * Update keeps deltaTime smoothed and OnGUI reads it for drawing.
 */
#pragma once

#include "engine/core/Behaviour.h"

// Frame-time display.
class fps : public Behaviour {
  public:
    float deltaTime = 0.0f;

    void Update() override;
    void OnGUI() override;
};
