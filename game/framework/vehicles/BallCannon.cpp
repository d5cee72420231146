#include "game/framework/vehicles/BallCannon.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BallCannon, Behaviour) {
    type.Field("Base", &BallCannon::Base).Field("BallThrowingZone", &BallCannon::BallThrowingZone);
}
