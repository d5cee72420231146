#include "game/menus/BrianPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BrianPosition, Behaviour) {
    type.Field("Brian", &BrianPosition::Brian).Field("index", &BrianPosition::index);
}
