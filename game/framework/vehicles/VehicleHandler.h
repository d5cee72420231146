#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class GenericVehicleCamera;
class MainCharacter;
class MainHUD;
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

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool InsideVehicle() const { return insideVehicle; }
    void NewVehicleNear(::ManageableVehicle* vehicle);
    // The character has walked away from the vehicle's detector.
    void LeaveVehicleNear();
    // True, and the switch out is done this frame, when the character is driving this vehicle.
    bool CheckIfWeHaveToLeaveThisVehicle(::ManageableVehicle* vehicle);

  private:
    void SwitchVehicle(::MainCharacter& character, ::MainHUD& hud);
    void UpdatePanels(::MainHUD& hud);
    void KeepLastUsedVehicleWorking();
};
