#include "game/framework/vehicles/missions/Mission_DriveToPlace.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(Mission_DriveToPlace::cOwnState, "driving", "finishing");
REGISTER_COMPONENT(Mission_DriveToPlace, GenericMission) {
    FIELDS(placeToGo, weCanUseACar, weCanUseAnHelicopter, weCanUseABike, weCanUseAPlane,
           timeDrivingBeforeFinishing, weNeedAPlane, ownState, counterDriving, counterBeforeRealFinish);
}
