#include "game/menus/wave.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(wave, Behaviour) {
    type.Field("robot", &wave::robot).Field("alien", &wave::alien);
}
