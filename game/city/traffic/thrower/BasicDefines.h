#pragma once

#include <string>

namespace thrower {

// Constants of the combined thrower's module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "1.1.5.2";
};

}  // namespace thrower
