#include "game/framework/vehicles/car/SceneConnector.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(car::SceneConnector, Behaviour) {
    FIELDS(actualLevel);
}
