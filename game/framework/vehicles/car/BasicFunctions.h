#pragma once

namespace car {

// Static helpers of the car kit.
class BasicFunctions {
  public:
};

}  // namespace car
