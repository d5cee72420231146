#include "game/player/MovingElevator.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MovingElevator, Behaviour) {
    FIELDS(pointB, pointA, speed, direction, myTransform);
}
