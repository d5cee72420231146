#include "game/framework/combat/MeatPiece.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MeatPiece, Behaviour) {
    type.Field("originalFather", &MeatPiece::originalFather)
        .Field("scaleMultiplierRange", &MeatPiece::scaleMultiplierRange)
        .Field("basePosition", &MeatPiece::basePosition)
        .Field("baseScale", &MeatPiece::baseScale)
        .Field("baseRotation", &MeatPiece::baseRotation);
}
