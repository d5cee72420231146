#include "game/city/traffic/GenericTrafficLight.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(traffic::GenericTrafficLight, GenericTrafficLightBase) {}
