#pragma once

#include <string>

namespace missions {

// Constants of the trigger-mission module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "0.0.3.6";
    static constexpr int MAX_ITEMS_TO_SAVE = 40;
    static constexpr int MAX_MISSIONS = 200;
};

}  // namespace missions
