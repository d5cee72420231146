/*
 * Holds the motorbike code's fixed values: a version text, an integer step and a table of 22
 * factors that climbs from 0.6 to 1.0 and then falls to 0.05.
 */
#pragma once

#include <string>
#include <vector>

namespace motorbike {

// Constants of the motorbike module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "0.0.1.8";
    static constexpr int gearToEnginePerformanceHashStep = 250;
    static inline const std::vector<float> gearToEnginePerformanceHash =
        std::vector<float>{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                           0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
};

}  // namespace motorbike
