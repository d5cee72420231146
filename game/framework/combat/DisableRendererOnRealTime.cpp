#include "game/framework/combat/DisableRendererOnRealTime.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DisableRendererOnRealTime, Behaviour) {}
