#include "game/player/MovingPlatform.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MovingPlatform, Behaviour) {
    FIELDS(pointA, pointB, speed, direction, myTransform);
}
