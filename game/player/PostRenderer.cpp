#include "game/player/PostRenderer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PostRenderer, Behaviour) {
    type.Field("_material", &PostRenderer::_material).Field("texture", &PostRenderer::texture);
}
