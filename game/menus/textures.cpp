#include "game/menus/textures.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

REGISTER_COMPONENT(textures, Behaviour) {
    type.Field("cars", &textures::cars)
        .Field("texture1", &textures::texture1)
        .Field("texture2", &textures::texture2)
        .Field("texture3", &textures::texture3)
        .Field("texture4", &textures::texture4)
        .Field("texture5", &textures::texture5)
        .Field("texture6", &textures::texture6)
        .Field("texture7", &textures::texture7)
        .Field("texture8", &textures::texture8)
        .Field("texture9", &textures::texture9)
        .Field("texture10", &textures::texture10)
        .Field("texture11", &textures::texture11)
        .Field("texture12", &textures::texture12)
        .Field("texture13", &textures::texture13);
}
