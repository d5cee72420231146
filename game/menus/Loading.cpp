#include "game/menus/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Loading, Behaviour) {
    FIELDS(musicobj);
}
