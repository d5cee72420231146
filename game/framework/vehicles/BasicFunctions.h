#pragma once

class Collider;
class ManageableVehicle;
class Transform;

namespace vehicles {

// Static helpers of the vehicle module.
class BasicFunctions {
  public:
    // The first manageable vehicle on the transform or up its parents.
    static ::ManageableVehicle* GetParentManageableVehicle(::Transform* t);
    // The framework character's collision body and the collider stop colliding, when both are in play.
    static void DisableCollisionsWithMainCharacter(::Collider* collider);
};

}  // namespace vehicles
