#include "game/city/traffic/NonStopZone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::NonStopZone, GenericNonStopZone) {}
