#include "game/framework/showroom/BuildingsShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BuildingsShowHandler, Behaviour) {
    FIELDS(containersList, actualCharacterIndex, CharacterList, toLeft, toRight);
}
