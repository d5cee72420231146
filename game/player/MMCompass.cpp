#include "game/player/MMCompass.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MMCompass, Behaviour) {
    FIELDS(Target, CompassRoot, North, South, East, West, Grade, Opposite);
}
