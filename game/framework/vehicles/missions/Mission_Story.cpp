#include "game/framework/vehicles/missions/Mission_Story.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Mission_Story, GenericMission) {}
