#pragma once

#include "engine/core/Behaviour.h"

// Kill counters of the combat framework.
class BasicCounters : public ::Behaviour {
  public:
    static inline int NUM_KILLED_ENEMIES_SINCE_START = 0;
    static inline int NUM_KILLED_ENEMIES_PER_SCENE = 0;
    static inline int NUM_KILLED_ENEMIES_PER_WAVE = 0;
};
