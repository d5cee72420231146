/*
 * A one-shot component without settings: waking hands its transform to the shared helper, and no
 * per-frame work follows.
 */
#include "game/city/traffic/DisableReceiveShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(traffic::DisableReceiveShadowsForAllInside, Behaviour) {}

namespace traffic {

void DisableReceiveShadowsForAllInside::Awake() {
    foundation::BasicFunctions::DisableReceiveShadowsForAllInside(transform());
}

}  // namespace traffic
