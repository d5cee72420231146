#pragma once

#include "engine/core/Behaviour.h"

// Kill counters of the combat framework. The component only marks the scene: when it goes, the per-scene
// and per-wave counts start again; the count since start only grows.
class BasicCounters : public ::Behaviour {
  public:
    static inline int NUM_KILLED_ENEMIES_SINCE_START = 0;
    static inline int NUM_KILLED_ENEMIES_PER_SCENE = 0;
    static inline int NUM_KILLED_ENEMIES_PER_WAVE = 0;

    void OnDestroy() override;
};
