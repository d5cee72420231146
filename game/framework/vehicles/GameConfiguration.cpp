#include "game/framework/vehicles/GameConfiguration.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GameConfiguration, Behaviour) {
    FIELDS(mousePositionList);
}
