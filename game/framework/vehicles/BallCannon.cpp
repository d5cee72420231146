#include "game/framework/vehicles/BallCannon.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BallCannon, Behaviour) {
    FIELDS(Base, BallThrowingZone);
}
