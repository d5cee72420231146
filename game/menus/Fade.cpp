#include "game/menus/Fade.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(Fade, Behaviour) {
    type.Field("materials", &Fade::materials)
        .Field("waitTime", &Fade::waitTime)
        .Field("fadeTime", &Fade::fadeTime)
        .Field("replaceShaders", &Fade::replaceShaders);
}
