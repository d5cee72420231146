#pragma once

#include "engine/core/Behaviour.h"

// Lets a lane take the templates tagged with the set flags' names.
class delaytraffic : public ::Behaviour {
  public:
    bool path1 = false;
    bool path2 = false;
    bool path4 = false;
    bool pathinterior = false;
};
