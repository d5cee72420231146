/*
 * Registers the character behaviour, its two enum fields and the enum names, listed in declaration
 * order.
 */
#include "game/framework/foundation/GenericMainCharacter.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericMainCharacter::cControllableType, "human", "land", "air", "sea");
REGISTER_ENUM(GenericMainCharacter::cAIType, "noAI", "enemy", "partner");
REGISTER_COMPONENT(GenericMainCharacter, Behaviour) {
    FIELDS(controllableType, AIType);
}
