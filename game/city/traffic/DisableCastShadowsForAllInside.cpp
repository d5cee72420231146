/*
 * On waking, passes its own transform to the shared shadow helper; it has no settings and does
 * nothing afterwards.
 */
#include "game/city/traffic/DisableCastShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(traffic::DisableCastShadowsForAllInside, Behaviour) {}

namespace traffic {

void DisableCastShadowsForAllInside::Awake() {
    foundation::BasicFunctions::DisableCastShadowsForAllInside(transform());
}

}  // namespace traffic
