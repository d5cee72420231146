#include "game/framework/combat/TextureBlinking.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

REGISTER_COMPONENT(TextureBlinking, Behaviour) {
    type.Field("inverse", &TextureBlinking::inverse)
        .Field("baseTexture", &TextureBlinking::baseTexture)
        .Field("blinkTexture", &TextureBlinking::blinkTexture)
        .Field("blinkCounter", &TextureBlinking::blinkCounter);
}
