#include "game/player/ShaderToTexture.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderToTexture, Behaviour) {
    FIELDS(shader);
}
