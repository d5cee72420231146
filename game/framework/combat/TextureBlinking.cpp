#include "game/framework/combat/TextureBlinking.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

REGISTER_COMPONENT(TextureBlinking, Behaviour) {
    FIELDS(inverse, baseTexture, blinkTexture, blinkCounter);
}
