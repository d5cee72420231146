/*
 * Registers the crossing light as a component; the class adds nothing to its base.
 */
#include "game/city/pedestrians/GenericTrafficLight.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(pedestrians::GenericTrafficLight, GenericTrafficLightBase) {}
