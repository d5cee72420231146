#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Feeds a virtual axis from a scroll bar.
class ZORInputAxisScrollbar : public ::Behaviour {
  public:
    std::string axis;

    // A scroll bar's value 0 … 1 becomes −1 … 1.
    void HandleInput(float value);
};
