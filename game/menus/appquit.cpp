#include "game/menus/appquit.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(appquit, Behaviour) {
    FIELDS(forceExit);
}
