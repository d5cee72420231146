#include "game/player/PostRenderer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PostRenderer, Behaviour) {
    FIELDS(_material, texture);
}
