#include "game/framework/combat/MainCharactersHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(MainCharactersHandler, Behaviour) {
    type.Field("MainCharactersList", &MainCharactersHandler::MainCharactersList)
        .Field("actualIndex", &MainCharactersHandler::actualIndex);
}
