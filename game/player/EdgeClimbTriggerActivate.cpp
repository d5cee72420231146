/*
 * Switches the linked collider back on when any collider enters; the entering object's tag is not
 * tested.
 */
#include "game/player/EdgeClimbTriggerActivate.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

REGISTER_COMPONENT(EdgeClimbTriggerActivate, Behaviour) {
    FIELDS(triggerToActivate);
}

void EdgeClimbTriggerActivate::OnTriggerEnter(Collider& /*other*/) {
    if (triggerToActivate) triggerToActivate->SetEnabled(true);
}
