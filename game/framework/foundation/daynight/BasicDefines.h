#pragma once

#include <string>

namespace daynight {

// Constants of the day/night module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "0.0.3.6";
};

}  // namespace daynight
