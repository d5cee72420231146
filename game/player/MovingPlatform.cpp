#include "game/player/MovingPlatform.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MovingPlatform, Behaviour) {
    type.Field("pointA", &MovingPlatform::pointA)
        .Field("pointB", &MovingPlatform::pointB)
        .Field("speed", &MovingPlatform::speed)
        .Field("direction", &MovingPlatform::direction)
        .Field("myTransform", &MovingPlatform::myTransform);
}
