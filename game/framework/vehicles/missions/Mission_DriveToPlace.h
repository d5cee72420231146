#pragma once

#include "engine/core/Ref.h"
#include "game/framework/vehicles/missions/GenericMission.h"

class Transform;

// Drive to a destination.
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
};
