#include "game/framework/showroom/CharactersShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(CharactersShowHandler, Behaviour) {
    FIELDS(containersList, actualCharacterIndex, CharacterList, toLeft, toRight);
}
