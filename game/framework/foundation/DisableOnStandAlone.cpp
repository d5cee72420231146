#include "game/framework/foundation/DisableOnStandAlone.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DisableOnStandAlone, Behaviour) {}
