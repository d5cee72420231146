/*
 * Offers global options that can be read without an instance, and an instance's list of current
 * pointer positions.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Car-kit settings kept in statics.
class GameConfiguration : public ::Behaviour {
  public:
    // Empty until Start runs; the last instance to start replaces an earlier one.
    static inline Ref<::GameConfiguration> Singleton;
    static inline int SELECTED_DIFFICULTY_INDEX = 2;
    // 0 buttons, 1 tilt.
    static inline int SELECTED_INPUT_INDEX = 0;
    static inline bool LOW_QUALITY_MODE = false;
    static inline bool DISABLE_FILTERS = false;

    std::vector<Vector3> mousePositionList;

    void Start() override;
    void Update() override;
};
