#include "game/framework/showroom/BuildingsShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BuildingsShowHandler, Behaviour) {
    type.Field("containersList", &BuildingsShowHandler::containersList)
        .Field("actualCharacterIndex", &BuildingsShowHandler::actualCharacterIndex)
        .Field("CharacterList", &BuildingsShowHandler::CharacterList)
        .Field("toLeft", &BuildingsShowHandler::toLeft)
        .Field("toRight", &BuildingsShowHandler::toRight);
}
