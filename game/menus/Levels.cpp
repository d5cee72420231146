#include "game/menus/Levels.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Levels, Behaviour) {
    type.Field("Button00", &Levels::Button00)
        .Field("Button01", &Levels::Button01)
        .Field("Button02", &Levels::Button02)
        .Field("Button03", &Levels::Button03)
        .Field("Button04", &Levels::Button04)
        .Field("Button05", &Levels::Button05)
        .Field("Button06", &Levels::Button06)
        .Field("Button07", &Levels::Button07)
        .Field("Button08", &Levels::Button08)
        .Field("Button09", &Levels::Button09);
}
