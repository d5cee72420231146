#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/vehicles/ManageableVehicle.h"

class GenericTrafficVehicle;

// The manageable vehicle of a traffic vehicle.
class ManageableVehicleExtended : public ::ManageableVehicle {
  public:
    Ref<::GenericTrafficVehicle> actualTrafficVehicle;

    void StartExtended() override;
    void SetInsideVehicleExtended(bool inside, std::string zone) override;

    // A hit asks the traffic vehicle to swap in its drivable body.
    void ReceiveHit(Vector3 origin, Vector3 direction, float damage, float speed, const std::string& zone);

  private:
    void EquipImpostor();
    void EquipReal();
};
