#include "game/menus/DinosaurCount.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DinosaurCount, Behaviour) {
    type.Field("Unarmed", &DinosaurCount::Unarmed)
        .Field("Flashlight", &DinosaurCount::Flashlight)
        .Field("Knife", &DinosaurCount::Knife)
        .Field("M1911", &DinosaurCount::M1911)
        .Field("Shotgun", &DinosaurCount::Shotgun)
        .Field("MP5", &DinosaurCount::MP5)
        .Field("AK47", &DinosaurCount::AK47)
        .Field("MP4", &DinosaurCount::MP4)
        .Field("Sniper", &DinosaurCount::Sniper)
        .Field("Katana", &DinosaurCount::Katana)
        .Field("Bow", &DinosaurCount::Bow)
        .Field("Shield", &DinosaurCount::Shield)
        .Field("FragGrenade", &DinosaurCount::FragGrenade)
        .Field("FragGrenade2", &DinosaurCount::FragGrenade2)
        .Field("FragGrenade3", &DinosaurCount::FragGrenade3)
        .Field("Baseball", &DinosaurCount::Baseball)
        .Field("Minigun", &DinosaurCount::Minigun)
        .Field("Rpg", &DinosaurCount::Rpg);
}
