#include "game/city/pedestrians/GenericObject.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(pedestrians::GenericObject, GenericObjectBase) {}
