#include "game/framework/combat/BasicTerrainSetup.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BasicTerrainSetup, Behaviour) {}
