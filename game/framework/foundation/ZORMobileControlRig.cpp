/*
 * Registers the marker component with the engine, listing no fields.
 */
#include "game/framework/foundation/ZORMobileControlRig.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORMobileControlRig, Behaviour) {}
