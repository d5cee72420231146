#include "game/city/pedestrians/IndividualHandlerExtended.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(IndividualHandlerExtended, IndividualHandler) {
    type.Field("MainCharacterIsAScaryZoneWhenShoots",
               &IndividualHandlerExtended::MainCharacterIsAScaryZoneWhenShoots)
        .Field("MainCharacterScaryZone", &IndividualHandlerExtended::MainCharacterScaryZone)
        .Field("MainCharacterScaryZoneTimer", &IndividualHandlerExtended::MainCharacterScaryZoneTimer)
        .Field("weHaveToAddComponents", &IndividualHandlerExtended::weHaveToAddComponents);
}
