#include "game/city/traffic/GenericObject.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::GenericObject, GenericObjectBase) {}
