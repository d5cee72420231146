#pragma once

class CarController;
class Transform;

namespace car {

// Static helpers of the car kit.
class BasicFunctions {
  public:
    // The first car found walking up from `t` through its parents, or none.
    static ::CarController* GetParentCarController(::Transform* t);
};

}  // namespace car
