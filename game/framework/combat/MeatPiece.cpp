#include "game/framework/combat/MeatPiece.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MeatPiece, Behaviour) {
    FIELDS(originalFather, scaleMultiplierRange, basePosition, baseScale, baseRotation);
}
