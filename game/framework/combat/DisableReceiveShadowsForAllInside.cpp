/*
 * Hands its own transform to the shared foundation helper for received shadows from Awake, with no
 * settings or state kept here.
 */
#include "game/framework/combat/DisableReceiveShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(combat::DisableReceiveShadowsForAllInside, Behaviour) {}

namespace combat {

void DisableReceiveShadowsForAllInside::Awake() {
    foundation::BasicFunctions::DisableReceiveShadowsForAllInside(transform());
}

}  // namespace combat
