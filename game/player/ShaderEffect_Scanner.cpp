#include "game/player/ShaderEffect_Scanner.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ShaderEffect_Scanner, Behaviour) {
    FIELDS(area);
}
