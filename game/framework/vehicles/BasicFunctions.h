#pragma once

namespace vehicles {

// Static helpers of the vehicle module.
class BasicFunctions {
  public:
};

}  // namespace vehicles
