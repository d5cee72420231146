#pragma once

#include <string>

namespace ads {

// Constants of the advertising module.
class BasicDefines {
  public:
    static inline const std::string VERSION = "0.0.3.6";
    static constexpr bool ADVERTISING_ENABLED = true;
};

}  // namespace ads
