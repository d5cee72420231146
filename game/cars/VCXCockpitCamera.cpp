/*
 * Registers a component that has no fields to store.
 */
#include "game/cars/VCXCockpitCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXCockpitCamera, Behaviour) {}
