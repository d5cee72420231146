#include "game/framework/foundation/GenericRendererBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(GenericRendererBase, Behaviour) {
    type.Field("renderersHaveToBeEnabled", &GenericRendererBase::renderersHaveToBeEnabled)
        .Field("timeToEnableRenderers", &GenericRendererBase::timeToEnableRenderers)
        .Field("rendererList", &GenericRendererBase::rendererList);
}
