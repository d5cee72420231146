#include "game/city/pedestrians/ScaryZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(pedestrians::ScaryZone, GenericScaryZone) {
    FIELDS(workingDistance);
}
