#pragma once

namespace pedestrians {

// Static helpers of the pedestrian module.
class BasicFunctions {
  public:
};

}  // namespace pedestrians
