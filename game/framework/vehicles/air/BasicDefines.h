#pragma once

#include <string>

namespace air {

// Constants of the air-vehicle module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "0.0.3.6";
};

}  // namespace air
