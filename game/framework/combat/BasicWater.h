#pragma once

#include "engine/core/Behaviour.h"

// Animated water: moves the two wave layers of its material along "WaveSpeed" at "_WaveScale".
class BasicWater : public ::Behaviour {
  public:
    static constexpr float kTimeDivisor = 20.0f;
    static constexpr float kSecondLayerScale = 0.45f;

    void Update() override;
};
