/*
 * Moves its object to the origin once, when it wakes, and then disables itself.
 */
#include "game/framework/foundation/MoveToZeroOnRealtime.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MoveToZeroOnRealtime, Behaviour) {
    FIELDS(localScale);
}

void MoveToZeroOnRealtime::Awake() {
    // The flag selects the space, not a scale: true zeroes the position relative to the parent,
    // false the world position.
    if (localScale)
        transform()->SetLocalPosition(Vector3::zero);
    else
        transform()->SetPosition(Vector3::zero);
    SetEnabled(false);
}
