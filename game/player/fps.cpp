#include "game/player/fps.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(fps, Behaviour) {
    FIELDS(deltaTime);
}
