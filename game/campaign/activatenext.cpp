#include "game/campaign/activatenext.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(activatenext, Behaviour) {}
