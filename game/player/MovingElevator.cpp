#include "game/player/MovingElevator.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MovingElevator, Behaviour) {
    type.Field("pointB", &MovingElevator::pointB)
        .Field("pointA", &MovingElevator::pointA)
        .Field("speed", &MovingElevator::speed)
        .Field("direction", &MovingElevator::direction)
        .Field("myTransform", &MovingElevator::myTransform);
}
