#include "game/city/pedestrians/NonStopZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(pedestrians::NonStopZone, GenericNonStopZone) {}
