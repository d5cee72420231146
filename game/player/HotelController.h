#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Bloom switch of the camera.
class HotelController : public Behaviour {
  public:
    // the camera's mobile bloom effect
    Ref<Behaviour> myBloomScript;
};
