/*
 * Keeps the traffic module's version and object names in one place as static inline strings, so
 * every source file that includes them shares a single definition.
 */
#pragma once

#include <string>

namespace traffic {

// Constants of the traffic module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "1.2.3.3";
    // The prefixes end in their own underscore, so a suffix can be appended directly.
    static inline const std::string TRAFFIC_PATH_PREFIX = "TrafficPath_";
    static inline const std::string NORMAL_VEHICLE_PATH_POINT_PREFIX = "NormalPoint_";
    static inline const std::string SPECIAL_VEHICLE_PATH_POINT_PREFIX = "SpecialPoint_";
    static inline const std::string TRAFFIC_VEHICLES_CONTAINER_NAME = "TRAFFIC_VEHICLES_CONTAINER";
    static inline const std::string TRAFFIC_VEHICLES_HANDLER_NAME = "TrafficVehicleHandler";
    static inline const std::string NOT_DEFINED = "NOT_DEFINED";
};

}  // namespace traffic
