#pragma once

#include <string>

namespace car {

// Constants of the car kit.
class BasicDefines {
  public:
    static inline const std::string VERSION = "1.3.4.1";
};

}  // namespace car
