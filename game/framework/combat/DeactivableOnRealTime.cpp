/*
 * Deactivates the whole game object, not just this component, when Start runs.
 */
#include "game/framework/combat/DeactivableOnRealTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DeactivableOnRealTime, Behaviour) {}

void DeactivableOnRealTime::Start() {
    gameObject()->SetActive(false);
}
