/*
 * Passes its own transform to the shared foundation helper from Awake, and keeps no settings or
 * state of its own.
 */
#include "game/framework/combat/DisableCastShadowsForAllInside.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(combat::DisableCastShadowsForAllInside, Behaviour) {}

namespace combat {

void DisableCastShadowsForAllInside::Awake() {
    foundation::BasicFunctions::DisableCastShadowsForAllInside(transform());
}

}  // namespace combat
