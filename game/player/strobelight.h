#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Blinking prop light, optionally hovering.
class strobelight : public Behaviour {
  public:
    float flick = 0.0f;
    bool objecttraffic = false;
    bool helicopter = false;
    Ref<GameObject> light2;
    bool down = false;
};
