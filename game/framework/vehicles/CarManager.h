#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class WayPoint;

// The circuit of the framework cars.
class CarManager : public ::Behaviour {
  public:
    static inline Ref<::CarManager> Singleton;

    bool automaticAcceleration = false;
    bool createAccurarateWaypoints = true;
    float inputDirectionalSensitivity = 1.0f;
    std::vector<Ref<::WayPoint>> wayPointList;

    virtual void Load() {}
};
