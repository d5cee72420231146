#include "game/framework/vehicles/missions/Mission_DriveToPlace.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(Mission_DriveToPlace::cOwnState, "driving", "finishing");
REGISTER_COMPONENT(Mission_DriveToPlace, GenericMission) {
    type.Field("placeToGo", &Mission_DriveToPlace::placeToGo)
        .Field("weCanUseACar", &Mission_DriveToPlace::weCanUseACar)
        .Field("weCanUseAnHelicopter", &Mission_DriveToPlace::weCanUseAnHelicopter)
        .Field("weCanUseABike", &Mission_DriveToPlace::weCanUseABike)
        .Field("weCanUseAPlane", &Mission_DriveToPlace::weCanUseAPlane)
        .Field("timeDrivingBeforeFinishing", &Mission_DriveToPlace::timeDrivingBeforeFinishing)
        .Field("weNeedAPlane", &Mission_DriveToPlace::weNeedAPlane)
        .Field("ownState", &Mission_DriveToPlace::ownState)
        .Field("counterDriving", &Mission_DriveToPlace::counterDriving)
        .Field("counterBeforeRealFinish", &Mission_DriveToPlace::counterBeforeRealFinish);
}
