#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Bloom switch of the camera, for an interface button.
class HotelController : public Behaviour {
  public:
    // the camera's mobile bloom effect
    Ref<Behaviour> myBloomScript;

    void SwitchBloom();
};
