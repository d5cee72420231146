#include "game/menus/Menu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Menu, Behaviour) {
    type.Field("Map", &Menu::Map)
        .Field("Level", &Menu::Level)
        .Field("LevelUnlocked", &Menu::LevelUnlocked)
        .Field("Weapon", &Menu::Weapon)
        .Field("Weapon2", &Menu::Weapon2)
        .Field("Gold", &Menu::Gold)
        .Field("EasyZombie", &Menu::EasyZombie)
        .Field("EasyRobot", &Menu::EasyRobot)
        .Field("EasyGranny", &Menu::EasyGranny)
        .Field("Grannyinit", &Menu::Grannyinit)
        .Field("housefirstanim", &Menu::housefirstanim)
        .Field("rateobj", &Menu::rateobj)
        .Field("musicobj", &Menu::musicobj);
}
