#include "game/player/ShaderToTexture.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderToTexture, Behaviour) {
    type.Field("shader", &ShaderToTexture::shader);
}
