/*
 * Switches its whole game object off at creation, then disables the component as well.
 */
#include "game/framework/foundation/DisableOnRealtime.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DisableOnRealtime, Behaviour) {}

void DisableOnRealtime::Awake() {
    gameObject()->SetActive(false);
    SetEnabled(false);
}
