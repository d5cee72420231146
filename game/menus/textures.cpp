#include "game/menus/textures.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

REGISTER_COMPONENT(textures, Behaviour) {
    FIELDS(cars, texture1, texture2, texture3, texture4, texture5, texture6, texture7, texture8, texture9,
           texture10, texture11, texture12, texture13);
}
