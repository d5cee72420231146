/*
 * Hands its transform to the shared receive-shadow helper a single time, in Awake; nothing here
 * runs again for children attached afterwards.
 */
#include "game/city/pedestrians/DisableReceiveShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(pedestrians::DisableReceiveShadowsForAllInside, Behaviour) {}

namespace pedestrians {

void DisableReceiveShadowsForAllInside::Awake() {
    foundation::BasicFunctions::DisableReceiveShadowsForAllInside(transform());
}

}  // namespace pedestrians
