#pragma once

#include <string>

namespace vehicles {

// Constants of the vehicle module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "2.1.9.6";
};

}  // namespace vehicles
