#pragma once

#include "engine/core/Behaviour.h"
#include "engine/services/KeyCode.h"

// Boost key of the framework car.
class SimpleBoostManager : public ::Behaviour {
  public:
    KeyCode boostKeyCode = ::KeyCode::B;

    void Update() override;
};
