#include "game/city/pedestrians/IndividualHandlerExtended.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(IndividualHandlerExtended, IndividualHandler) {
    FIELDS(MainCharacterIsAScaryZoneWhenShoots, MainCharacterScaryZone, MainCharacterScaryZoneTimer,
           weHaveToAddComponents);
}
