#pragma once

namespace combat {

// Constants of the combat kit.
class BasicDefines {
  public:
    static constexpr int MAX_SAVED_STAGES = 100;
    static constexpr int MAX_SAVED_WEAPONS = 100;
};

}  // namespace combat
