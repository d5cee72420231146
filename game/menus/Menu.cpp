#include "game/menus/Menu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Menu, Behaviour) {
    FIELDS(Map, Level, LevelUnlocked, Weapon, Weapon2, Gold, EasyZombie, EasyRobot, EasyGranny, Grannyinit,
           housefirstanim, rateobj, musicobj);
}
