/*
 * Reaches the back end through the running engine's pipeline, or gives null.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/RenderPipeline.h"

RenderBackend* RenderBackend::current() {
    RenderPipeline* p = RenderPipeline::instance();
    return p ? &p->backend() : nullptr;
}
