/*
 * Registers an empty marker component; being present on an object is its whole use.
 */
#include "game/framework/foundation/GenericCameraCollisionIgnorer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericCameraCollisionIgnorer, Behaviour) {}
