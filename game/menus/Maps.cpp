#include "game/menus/Maps.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Maps, Behaviour) {
    FIELDS(UnlockNonstopmode, Easycheck, Easycheck2, Easyrobotcheck, Easyrobotcheck2, Easygrannycheck,
           Easygrannycheck2, Easyaliencheck, Easyaliencheck2);
}
