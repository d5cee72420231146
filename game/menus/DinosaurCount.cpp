#include "game/menus/DinosaurCount.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DinosaurCount, Behaviour) {
    FIELDS(Unarmed, Flashlight, Knife, M1911, Shotgun, MP5, AK47, MP4, Sniper, Katana, Bow, Shield,
           FragGrenade, FragGrenade2, FragGrenade3, Baseball, Minigun, Rpg);
}
