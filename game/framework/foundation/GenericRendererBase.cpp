#include "game/framework/foundation/GenericRendererBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(GenericRendererBase, Behaviour) {
    FIELDS(renderersHaveToBeEnabled, timeToEnableRenderers, rendererList);
}
