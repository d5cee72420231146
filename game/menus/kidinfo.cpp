#include "game/menus/kidinfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(kidinfo, Behaviour) {
    type.Field("info", &kidinfo::info).Field("signal", &kidinfo::signal);
}
