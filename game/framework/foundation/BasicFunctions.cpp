#include "game/framework/foundation/BasicFunctions.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(foundation::BasicFunctions, Behaviour) {}
