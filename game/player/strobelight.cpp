#include "game/player/strobelight.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(strobelight, Behaviour) {
    FIELDS(flick, objecttraffic, helicopter, light2, down);
}
