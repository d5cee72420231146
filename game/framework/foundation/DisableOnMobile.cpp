/*
 * Registers the component with an empty body, as it has no fields.
 */
#include "game/framework/foundation/DisableOnMobile.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DisableOnMobile, Behaviour) {}
