#include "game/menus/Maps.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Maps, Behaviour) {
    type.Field("UnlockNonstopmode", &Maps::UnlockNonstopmode)
        .Field("Easycheck", &Maps::Easycheck)
        .Field("Easycheck2", &Maps::Easycheck2)
        .Field("Easyrobotcheck", &Maps::Easyrobotcheck)
        .Field("Easyrobotcheck2", &Maps::Easyrobotcheck2)
        .Field("Easygrannycheck", &Maps::Easygrannycheck)
        .Field("Easygrannycheck2", &Maps::Easygrannycheck2)
        .Field("Easyaliencheck", &Maps::Easyaliencheck)
        .Field("Easyaliencheck2", &Maps::Easyaliencheck2);
}
