#pragma once

#include "engine/core/Ref.h"
#include "game/framework/vehicles/missions/GenericMission.h"

class Transform;

// Drive to a destination in an allowed kind of vehicle: cars and bikes count as land vehicles, planes and
// helicopters as air vehicles.
class Mission_DriveToPlace : public ::GenericMission {
  public:
    enum class cOwnState { driving, finishing };

    Ref<::Transform> placeToGo;
    bool weCanUseACar = false;
    bool weCanUseAnHelicopter = false;
    bool weCanUseABike = false;
    bool weCanUseAPlane = false;
    float timeDrivingBeforeFinishing = 60.0f;
    bool weNeedAPlane = true;
    ::Mission_DriveToPlace::cOwnState ownState = ::Mission_DriveToPlace::cOwnState::driving;
    float counterDriving = 0.0f;
    float counterBeforeRealFinish = 0.0f;

    // Closer than this in the ground plane, the destination is reached.
    static constexpr float kArrivalDistance = 4.0f;
    // Seconds in a wrong vehicle after which stepping out fails the mission.
    static constexpr float kWrongVehicleTolerance = 1.0f;

    void LoadGenericSpecifics() override;
    void Reset() override;
    void DoWorkingThings() override;

  private:
    void Drive();
    void OnFoot();
    void InVehicle(bool rightKind);
    void ShowDestination(bool show);
    void TellWrongVehicle();
};
