#include "game/menus/LevelLoadFade.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(LevelLoadFade, Behaviour) {
    type.Field("imagetexture", &LevelLoadFade::imagetexture).Field("tempColor", &LevelLoadFade::tempColor);
}
