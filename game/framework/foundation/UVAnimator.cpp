#include "game/framework/foundation/UVAnimator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(UVAnimator, Behaviour) {
    FIELDS(animationSpeed);
}
