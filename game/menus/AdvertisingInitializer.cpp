#include "game/menus/AdvertisingInitializer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(AdvertisingInitializer, Behaviour) {}
