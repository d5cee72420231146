#include "game/framework/showroom/CharactersShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(CharactersShowHandler, Behaviour) {
    type.Field("containersList", &CharactersShowHandler::containersList)
        .Field("actualCharacterIndex", &CharactersShowHandler::actualCharacterIndex)
        .Field("CharacterList", &CharactersShowHandler::CharacterList)
        .Field("toLeft", &CharactersShowHandler::toLeft)
        .Field("toRight", &CharactersShowHandler::toRight);
}
