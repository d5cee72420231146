/*
 * Holds the pedestrian module's name prefixes and fixed object names as inline static strings, so
 * the files that include it share one object per constant and need no separate definition.
 */
#pragma once

#include <string>

namespace pedestrians {

// Constants of the pedestrian module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "1.2.2.4";
    static inline const std::string INDIVIDUAL_PATH_PREFIX = "IndividualPath_";
    static inline const std::string NORMAL_INDIVIDUAL_PATH_POINT_PREFIX = "NormalPoint_";
    static inline const std::string SPECIAL_INDIVIDUAL_PATH_POINT_PREFIX = "SpecialPoint_";
    static inline const std::string INDIVIDUALS_CONTAINER_NAME = "INDIVIDUALS_CONTAINER";
    static inline const std::string INDIVIDUAL_HANDLER_NAME = "IndividualHandler";
};

}  // namespace pedestrians
