/*
 * Registers the car kit's constants class, listing no fields.
 */
#include "game/framework/vehicles/car/BasicDefines.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(car::BasicDefines) {}
