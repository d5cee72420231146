#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class GenericVehicleCamera;
class ManageableVehicle;

// Switches the framework character in and out of vehicles.
class VehicleHandler : public ::Behaviour {
  public:
    static inline Ref<::VehicleHandler> Singleton;

    bool superSpeedCars = true;
    bool insideVehicle = false;
    Ref<::ManageableVehicle> lastVehicleNear;
    Ref<::ManageableVehicle> lastUsedVehicle;
    Ref<::GenericVehicleCamera> VehicleCamera;
    Ref<::GameObject> EnterVehicleButton;
    bool forceToLeaveVehicleThisFrameWithoutNoRepositioning = false;
};
