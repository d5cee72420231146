#include "game/menus/LevelLoadFade.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(LevelLoadFade, Behaviour) {
    FIELDS(imagetexture, tempColor);
}
