#include "game/city/traffic/ScaryZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::ScaryZone, GenericScaryZone) {}
