#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Feeds a virtual axis from a scroll bar.
class ZORInputAxisScrollbar : public ::Behaviour {
  public:
    std::string axis;
};
