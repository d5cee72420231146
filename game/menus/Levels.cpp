#include "game/menus/Levels.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Levels, Behaviour) {
    FIELDS(Button00, Button01, Button02, Button03, Button04, Button05, Button06, Button07, Button08,
           Button09);
}
