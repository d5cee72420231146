/*
 * Runs the marking pass over this object's children once, then does nothing until doIt is set
 * again.
 */
#include "game/city/pedestrians/IgnorePedestriansColliderAdder.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/BasicFunctions.h"

REGISTER_COMPONENT(IgnorePedestriansColliderAdder, Behaviour) {
    FIELDS(doIt);
}

void IgnorePedestriansColliderAdder::Update() {
    if (!doIt) return;
    doIt = false;
    pedestrians::BasicFunctions::AddToChildsIgnoreCollisionsWith(transform());
}
