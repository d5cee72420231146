#include "game/city/pedestrians/RestorablePhysicObjectsHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(RestorablePhysicObjectsHandler, Behaviour) {
    FIELDS(restoringDistance);
}
