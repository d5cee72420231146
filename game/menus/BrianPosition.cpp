#include "game/menus/BrianPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BrianPosition, Behaviour) {
    FIELDS(Brian, index);
}
