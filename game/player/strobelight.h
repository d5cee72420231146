#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;

// A prop light: blinks between its own light and light2's, or hovers between 20 and 30 units and wobbles.
// A traffic prop that does not hover has no light animation and is knocked down through destroyobj.
class strobelight : public Behaviour {
  public:
    float flick = 0.0f;
    bool objecttraffic = false;
    bool helicopter = false;
    Ref<GameObject> light2;
    bool down = false;

    void OnEnable() override;
    // Removes the knocked-down prop 5 s later.
    void destroyobj();
    Routine Flicker();
    Routine Fly();
};
