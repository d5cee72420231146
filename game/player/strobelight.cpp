#include "game/player/strobelight.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(strobelight, Behaviour) {
    type.Field("flick", &strobelight::flick)
        .Field("objecttraffic", &strobelight::objecttraffic)
        .Field("helicopter", &strobelight::helicopter)
        .Field("light2", &strobelight::light2)
        .Field("down", &strobelight::down);
}
