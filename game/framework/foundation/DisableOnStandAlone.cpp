/*
 * Switches its whole game object off at creation, then disables the component as well.
 */
#include "game/framework/foundation/DisableOnStandAlone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DisableOnStandAlone, Behaviour) {}

void DisableOnStandAlone::Awake() {
    gameObject()->SetActive(false);
    SetEnabled(false);
}
