#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/framework/vehicles/SkidMarkSection.h"

// Skid-mark mesh of the framework car.
class Skidmark : public ::Behaviour {
  public:
    float markWidth = 0.2f;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    int maxMarks = 1024;
    int indexShift = 0;
    int numMarks = 0;
    std::vector<::SkidMarkSection> skidmarks;
    bool updated = false;
};
