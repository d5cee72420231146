#include "game/weapons/Ammopickupmore.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Ammopickupmore, Behaviour) {
    FIELDS(enter, i, minigun, rpg, grannyicon, zombieicon, granny, zombie);
}
