#include "game/menus/Fade.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(Fade, Behaviour) {
    FIELDS(materials, waitTime, fadeTime, replaceShaders);
}
