#include "game/menus/wave.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(wave, Behaviour) {
    FIELDS(robot, alien);
}
