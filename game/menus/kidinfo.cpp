#include "game/menus/kidinfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(kidinfo, Behaviour) {
    FIELDS(info, signal);
}
