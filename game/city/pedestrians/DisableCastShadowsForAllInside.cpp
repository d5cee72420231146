/*
 * Passes its transform to a foundation helper once, in Awake, and has no Update that would repeat
 * the call later.
 */
#include "game/city/pedestrians/DisableCastShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(pedestrians::DisableCastShadowsForAllInside, Behaviour) {}

namespace pedestrians {

void DisableCastShadowsForAllInside::Awake() {
    foundation::BasicFunctions::DisableCastShadowsForAllInside(transform());
}

}  // namespace pedestrians
