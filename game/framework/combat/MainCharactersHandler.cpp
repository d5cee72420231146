#include "game/framework/combat/MainCharactersHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(MainCharactersHandler, Behaviour) {
    FIELDS(MainCharactersList, actualIndex);
}
