#include "game/framework/foundation/BonesLateScaler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BonesLateScaler, Behaviour) {
    FIELDS(scaleMultiplier, baseScale);
}
