/*
 * Registers the obstacle marker behaviour with the type registry, with no fields.
 */
#include "game/framework/foundation/GenericObstacleBase.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericObstacleBase, Behaviour) {}
