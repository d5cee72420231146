#pragma once

#include <string>

namespace pickups {

// Constants of the pickup module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "1.0.5.3";
};

}  // namespace pickups
