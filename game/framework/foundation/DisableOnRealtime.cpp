#include "game/framework/foundation/DisableOnRealtime.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DisableOnRealtime, Behaviour) {}
