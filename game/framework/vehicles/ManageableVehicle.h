#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericManageableVehicle.h"

class GenericDecoy;
class Transform;
class VehicleMainCharacterPositionHandler;

// A vehicle the framework character can drive.
class ManageableVehicle : public ::GenericManageableVehicle {
  public:
    enum class VehicleType { car, motorbike, copter, plane, boat, submarine, tank, drone };

    ::ManageableVehicle::VehicleType vehicleType = ::ManageableVehicle::VehicleType::car;
    bool isATrafficVehicle = false;
    float probabilityToBeARunner = 50.0f;
    bool vehicleCanRun = true;
    Ref<::Transform> Real;
    Ref<::Transform> Impostor;
    Ref<::VehicleMainCharacterPositionHandler> actualVehicleMainCharacterPositionHandler;
    Ref<::GenericDecoy> actualVehicleDecoy;

    virtual void StartExtended() {}
    virtual void SetInsideVehicleExtended(bool /*inside*/, std::string /*zone*/) {}
};
