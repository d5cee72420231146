/*
 * Clears a trail by setting its time to zero for one frame and then restoring it, on a routine run
 * by the host.
 */
#include "game/framework/combat/TrailRendererExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TrailRenderer.h"

REGISTER_STRUCT(TrailRendererExtensions) {}

void TrailRendererExtensions::ResetMissingScriptsFinderVariables(::TrailRenderer* trail, ::Behaviour* host) {
    if (trail == nullptr || host == nullptr) return;
    host->StartRoutine("ResetMissingScriptsFinderVariablesTrail",
                       ResetMissingScriptsFinderVariablesTrail(trail));
}

Routine TrailRendererExtensions::ResetMissingScriptsFinderVariablesTrail(Ref<::TrailRenderer> trail) {
    const float remembered = trail->time;
    trail->time = 0.0f;
    co_await nullptr;
    // The trail may have been destroyed during the wait, so it is tested again.
    if (trail) trail->time = remembered;
}
