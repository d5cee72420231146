/*
 * Records the local scale once in Start and rebuilds from that record in each LateUpdate, so the
 * multiplier doesn't compound.
 */
#include "game/framework/foundation/BonesLateScaler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BonesLateScaler, Behaviour) {
    FIELDS(scaleMultiplier, baseScale);
}

void BonesLateScaler::Start() {
    baseScale = transform()->localScale();
}

void BonesLateScaler::LateUpdate() {
    transform()->SetLocalScale(baseScale * scaleMultiplier);
}
