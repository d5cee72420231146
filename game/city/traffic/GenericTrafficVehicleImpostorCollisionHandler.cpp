#include "game/city/traffic/GenericTrafficVehicleImpostorCollisionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericTrafficVehicleImpostorCollisionHandler, Behaviour) {
    FIELDS(playerObj);
}
